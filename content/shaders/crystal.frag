// Five bands of colour. CLEAR also shows what is behind, broken up by the facets.
#include "surface.glsl"
#include "light.glsl"

#define BAND_PLANE vFirst
#define REFRACTION vSecond.y
#define DISTORTION vSecond.z

uniform sampler2D uBehind;

void main() {
    vec3 normal = normalize(vNormal.xyz);
    float height = 5.0 * dot(vec4(vLocal, 1), BAND_PLANE);
    vec4 past = clamp((height - vec4(1, 2, 3, 4)) / max(fwidth(height), 0.02) + 0.5, 0.0, 1.0);
    vec3 band = mix(mix(mix(mix(vColor.rgb, vColor2, past.x), vColor3, past.y), vColor4, past.z), vColor5, past.w);
    vec4 picture = texture(uMain, vUv.xy);
    vec3 albedo = desaturate(band * vPaint.rgb * (picture.rgb + 1.0 - picture.a), DESATURATION);

    // Light gets into a crystal, so its shade is lighter than stone's, and glints wander over its facets.
    float shine = saturate(vNormal.w + EMISSION);
    float edge = 1.0 - saturate(dot(normal, normalize(eye - vPlace)));
    float glint = smoothstep(0.9, 1.0, sin(dot(vPlace, vec3(0.2, 0.5, 0.2)) + dot(normal, vec3(3, 1, 2)) - time * 0.6));
    vec3 color = mix(lit(albedo, normal, mix(shade.rgb, vec3(1), 0.3), 1.0), albedo, shine);
    color += (1.0 - color) * (0.3 * edge * edge * edge + 0.16 * glint);
    vec4 own = hazed(color, shine, vPlace, HAZE);

#ifdef CLEAR
    vec2 facet = vec2(dot(normal, right), normal.y) + 0.35 * sin(floor(height * 2.0) * vec2(2.4, 4.1));
    vec2 shift = facet * DISTORTION * vec2(0.02 / aspect, 0.02) * min((1.0 - REFRACTION) * 4.0, 1.0);
    vec4 behind = texture(uBehind, gl_FragCoord.xy * pixel - shift);
    fragment = mix(behind, own, saturate(1.0 - REFRACTION) * vColor.a);
#else
    fragment = covering(own, vColor.a);
#endif
}
