// The shaders Toon, Vanishing and Rim. DETAILED adds pictures, dissolving and the projector.
#include "surface.glsl"
#include "light.glsl"

#define RIM_STRENGTH vFirst.x
#define SHADE_SATURATION vFirst.y
#define SHADE_VALUE vFirst.z
#define DISSOLVED_TO vFirst.w
#define HAS_OWN_RIM vSecond.y
#define HAS_GLOW_MASK vSecond.z

#ifdef DETAILED
uniform sampler2D uProjected;

vec3 projected(vec3 color) {
    vec4 at = vec4(vPlace, 1) * toProjector;
    vec3 within = at.xyz / max(at.w, 1e-3);
    float inside = saturate((1.0 - max(abs(within.x), abs(within.y))) * 12.0) * step(abs(within.z), 1.0);
    vec4 picture = texture(uProjected, within.xy * 0.5 + 0.5) * projectorColor.a * inside;
    return color * (1.0 - picture.a + picture.rgb * projectorColor.rgb);
}
#endif

void main() {
    vec3 normal = normalize(vNormal.xyz);
    vec3 paint = vPaint.rgb;
    float shine = saturate(vNormal.w + EMISSION);
    float burning = 0.0;

#ifdef DETAILED
    vec4 picture = texture(uMain, vUv.xy);
    paint *= picture.rgb + 1.0 - picture.a;
    shine = max(shine, texture(uMask, vUv.zw).r * HAS_GLOW_MASK);
    float above = vPlace.y - DISSOLVED_TO - 0.5 * noise(vec2(vPlace.x + vPlace.z, vPlace.y) * 5.0);
    burning = 1.0 - smoothstep(0.0, 0.3, above);
#endif

    // Greyed toward its brightest part, or a red machine that is off would be nearly black.
    vec3 albedo = paint * vColor.rgb;
    albedo = mix(albedo, vec3(max(albedo.r, max(albedo.g, albedo.b))), DESATURATION);
    vec3 tint = desaturate(shade.rgb, -SHADE_SATURATION) + SHADE_VALUE * (1.0 - luminance(shade.rgb));
    tint *= min(mix(vec3(1), vColor3 / max(vColor.rgb, 0.02), HAS_OWN_RIM), 1.5);
    shine *= 1.0 - DESATURATION;
    vec3 color = mix(lit(albedo, normal, tint, 1.0), mix(albedo, paint * vColor2, HAS_OWN_RIM), shine);

    float edge = 1.0 - saturate(dot(normal, normalize(eye - vPlace)));
    float rim = saturate(edge * edge * edge * RIM_STRENGTH);
    color = mix(color, mix(vec3(1.0, 0.95, 0.85), vColor2, HAS_OWN_RIM), rim);
    color = mix(color, vec3(1.0, 0.96, 0.88), burning);

#ifdef DETAILED
    color = projected(color);
    if (above < 0.0) discard;
#endif
    fragment = covering(hazed(color, max(max(shine, burning), rim * 0.3), vPlace, HAZE), vColor.a);
}
