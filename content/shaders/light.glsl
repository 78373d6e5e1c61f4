uniform sampler2DShadow uShadowMap;

const float SHADOW_STRENGTH = 0.72;  // cast shadows are lighter than a face that is turned away
const float SHADE_LEAN = 0.3;
const vec3 POOL_COLOR = vec3(1.0, 0.86, 0.80);
const float POOL_RADIUS = 9.0;
const vec3 TURNING_TOPLIGHT = vec3(0.34, 0.33, 0.38);

float unshadowed(vec3 normal) {
    vec3 at = (vec4(vPlace + normal * shadowTexel * 1.8, 1) * toShadow).xyz;
    float onMap = saturate((1.0 - max(abs(at.x), abs(at.y))) * 8.0) * step(1e-6, shadowTexel);
    at = at * 0.5 + 0.5;
    vec3 tap = vec3(1.0, 0.4, 0) / 1024.0;
    float open = texture(uShadowMap, at + tap) + texture(uShadowMap, at - tap) +
                 texture(uShadowMap, at + vec3(-tap.y, tap.x, 0)) + texture(uShadowMap, at + vec3(tap.y, -tap.x, 0));
    return 1.0 - (1.0 - open * 0.25) * onMap * SHADOW_STRENGTH;
}

// A quick step out of the shade, then a slow one that tells lit faces apart.
float ramp(float facing) { return 0.74 * smoothstep(-0.02, 0.2, facing) + 0.26 * smoothstep(0.15, 0.72, facing); }

vec3 lamplight(vec3 normal) {
    vec3 sum = vec3(0);
    for (int i = 0; i < int(lampCount); ++i) {
        vec3 way = lampPlaces[i].xyz - vPlace;
        float far = length(way) + 1e-4;
        float reach = saturate(1.0 - far * lampPlaces[i].w);
        float edge = lampCones[i].w;
        float inCone = saturate((-dot(way, lampCones[i].xyz) / far - edge) / (0.4 * (1.0 - edge)));
        sum += lampColors[i].rgb * reach * reach * inCone * saturate(dot(way, normal) / far * 0.7 + 0.45);
    }
    float near = saturate(1.0 - distance(vPlace, girl.xyz + vec3(0, 1, 0)) / POOL_RADIUS);
    return sum + POOL_COLOR * near * near * girl.w * mix(0.16, 0.85, rotating);
}

// `albedo` in the scene's light; `shadeTint` is what multiplies it where none falls. `ground` is 1 for what
// she may stand on, and 0 for what only lies flat, like water.
vec3 lit(vec3 albedo, vec3 normal, vec3 shadeTint, float ground) {
    // Even without a sun, tops are lighter than sides, and one side is lighter than the other.
    float form = 0.2 * normal.y - 0.11 * dot(normal, right);
    vec3 color = albedo * shadeTint * (1.06 + form);
    // Every shade leans toward the palette's own, which ties a level's colours together.
    color = mix(color, palette[3].rgb * luminance(color) / max(luminance(palette[3].rgb), 0.02), SHADE_LEAN);
    float open = unshadowed(normal);
    for (int i = 0; i < 3; ++i) {
        float amount = ramp(dot(normal, sunDirections[i].xyz)) * min(sunColors[i].a, 1.0);
        vec3 full = albedo * sunColors[i].rgb * max(sunColors[i].a, 1.0);
        color = mix(color, i == 0 ? full : max(full, color), i == 0 ? amount * open : amount);
    }
    // While the world turns the rig is dark, and a faint light from straight above keeps her way plainly lighter
    // than its walls; without it a pale tile and the trunk behind it sink into one dark shade.
    vec3 turning = color * TURNING_DIM + albedo * TURNING_TOPLIGHT * smoothstep(0.75, 0.98, normal.y) * ground;
    color = mix(color, mix(turning, albedo * (0.85 + form), ON_GLOW_LAYER), rotating);

    // Lamps fill what room is left below white, so that pale floors do not burn out.
    vec3 lamps = lamplight(normal) * (albedo * 1.3 + 0.12);
    // The darkest colours take little of them: her hair must stay dark in her own light, or she is hard to find.
    lamps *= mix(0.2, 1.0, smoothstep(0.18, 0.32, luminance(albedo)));
    return color + max(1.0 - color, 0.0) * (1.0 - exp(-1.6 * lamps));
}
