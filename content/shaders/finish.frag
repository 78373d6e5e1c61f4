#include "common.glsl"

uniform sampler2D uScene;
uniform sampler2D uSpill;
uniform float uSpills;
uniform float uBulge;
uniform vec4 uGrading;   // lift, and saturation
uniform vec4 uVignette;  // colour, and intensity

in vec2 vUv;
out vec4 fragment;

void main() {
    vec2 off = vUv - 0.5;
    float corner = dot(off, off) * 2.0;  // 1 in the corners
    // Whichever way it bends, it never reaches outside the picture.
    vec2 uv = 0.5 + off * (1.0 + 0.3 * (uBulge * corner - max(uBulge, 0.0)));

    vec3 color = texture(uScene, uv).rgb;
    color += (1.0 - color) * min(texture(uSpill, uv).rgb * uSpills * 1.15, 1.0);
    color = desaturate(color, 1.0 - uGrading.a);
    color += (1.0 - color) * uGrading.rgb;
    // It darkens toward the picture's own hue, which a grey alone would make dirty.
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.01));
    color *= mix(vec3(1), (0.3 + 0.7 * uVignette.rgb) * hue, smoothstep(0.12, 1.1, corner) * uVignette.a);

    // A grain finer than one step of colour hides the bands in the sky.
    fragment = vec4(color + (hash(gl_FragCoord.xy) - 0.5) / 255.0, 1);
}
