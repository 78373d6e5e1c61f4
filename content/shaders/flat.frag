// Everything unlit and transparent: the shaders Unlit, Glow and Shadow, particles and beams.
#include "surface.glsl"

#define ADDITIVE vFirst.x
#define SOFT vFirst.y
#define STREAKS vFirst.z
#define PULSE_SPEED vFirst.w
#define FIGURE int(vSecond.y + 0.5)

// How much of the figure covers a point of its square, which runs from -1 to 1. The numbers are Figure's.
float figure(vec2 p) {
    float blur = max(fwidth(p.x), fwidth(p.y));
    float radius = length(p);
    p = abs(p);
    float glow = saturate(1.0 - radius);
    float inside = FIGURE == 2   ? 1.0 - radius
                   : FIGURE == 3 ? 0.09 - abs(radius - 0.9)
                   : FIGURE == 4 ? 1.0 - max(p.x, p.y)
                   : FIGURE == 5 ? (1.0 - p.x * 1.5 - p.y) * 0.6
                   : FIGURE == 6 ? (1.0 - sqrt(p.x) - sqrt(p.y)) * 0.4
                                 : 0.5 * (1.0 - p.y * p.y) - p.x;
    return FIGURE == 0 ? 1.0 : FIGURE == 1 ? glow * glow * (0.6 + 0.4 * glow) : saturate(inside / max(blur, 1e-4));
}

void main() {
    vec4 tint = vPaint * vColor;
    vec4 color = texture(uMain, vUv.xy) * vec4(tint.rgb, 1);
    float alpha = tint.a * texture(uMask, vUv.zw).r * figure(vUv.xy * 2.0 - 1.0);

    float facing = dot(vNormal.xyz, normalize(eye - vPlace));
    alpha *= mix(1.0, saturate(facing * facing * 1.3), SOFT);
    alpha *= 1.0 - min(abs(PULSE_SPEED), 1.0) * 0.3 * (1.0 + sin(vPlace.y * 2.0 - time * PULSE_SPEED * 1.5));
    if (STREAKS != 0.0) {
        float streak = noise(vec2((vPlace.x + vPlace.z * 0.83) * 3.0, vPlace.y * 0.22 + time * STREAKS * 1.8));
        float white = smoothstep(0.55, 0.62, streak);
        color.rgb = mix(color.rgb * (0.82 + 0.2 * streak), color.aaa, white);
        alpha *= 0.8 + 0.2 * white;
    }

    color.rgb = desaturate(color.rgb, DESATURATION);
    color.rgb *= mix(vec3(1), TURNING_DIM * 0.7, rotating * (1.0 - saturate(EMISSION + vNormal.w + ON_GLOW_LAYER)));
    float far = farAt(vPlace, HAZE);
    color.rgb = mix(color.rgb, haze * color.a, far * (1.0 - ADDITIVE));
    alpha *= (1.0 - sunkAt(vPlace, HAZE)) * (1.0 - 0.6 * far * ADDITIVE);
    // Added light still hides a little, or over bright ground it would burn out one channel before the others.
    fragment = vec4(color.rgb, mix(color.a, 0.7 * luminance(color.rgb), ADDITIVE)) * saturate(alpha);
}
