// The light that will spill: what shines in the scene, and the glow cameras' picture where nothing hides it.
#include "common.glsl"

uniform sampler2D uScene;
uniform sampler2D uSceneDepth;
uniform sampler2D uGlow;
uniform sampler2D uGlowDepth;
uniform vec2 uTexel;
uniform vec2 uClips;
uniform vec2 uAmounts;  // of bloom and of glow

in vec2 vUv;
out vec4 fragment;

vec3 shine(float x, float y) {
    vec4 scene = texture(uScene, vUv + vec2(x, y) * uTexel);
    return scene.rgb * scene.a;
}

void main() {
    vec3 bloom = (shine(0.35, 0.15) + shine(-0.15, 0.35) + shine(-0.35, -0.15) + shine(0.15, -0.35)) * 0.25;
    float behind = distanceAt(texture(uGlowDepth, vUv).r, uClips) - distanceAt(texture(uSceneDepth, vUv).r, uClips);
    vec3 glow = texture(uGlow, vUv).rgb * (1.0 - smoothstep(0.5, 1.5, behind));
    fragment = vec4(bloom * uAmounts.x + glow * uAmounts.y, 1);
}
