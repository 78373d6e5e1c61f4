#include "scene.glsl"
#include "common.glsl"

vec3 skyHere() {
    float height = saturate((gl_FragCoord.y * pixel.y - horizon) / (1.0 - horizon));
    return mix(haze, sky, mix(height, smoothstep(0.0, 1.0, height), 0.6));
}

float sunkAt(vec3 place, float strength) {
    float down = saturate((hazeRanges.x - place.y) / (hazeRanges.x - hazeRanges.y));
    return saturate(mix(smoothstep(0.0, 1.0, down), down * (2.0 - down), 0.35) * strength);
}

float farAt(vec3 place, float strength) {
    vec2 away = place.xz - focus.xz;
    float far = max(dot(away, forward.xz), length(away) - 6.0);  // what is far to the side pales too
    return saturate(smoothstep(hazeRanges.z, hazeRanges.w, far) * distanceHaze * strength);
}

// Far things pale toward the haze; deep ones melt into the sky behind them. Both lose their shine.
vec4 hazed(vec3 color, float shine, vec3 place, float strength) {
    float far = farAt(place, strength);
    float sunk = sunkAt(place, strength);
    vec3 behind = skyHere();
    color = mix(color, mix(haze, behind, 0.12), far * (1.0 - 0.4 * shine));
    return vec4(mix(color, behind, sunk), shine * (1.0 - far) * (1.0 - sunk));
}
