float saturate(float x) { return clamp(x, 0.0, 1.0); }

float luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

vec3 desaturate(vec3 color, float amount) { return mix(color, vec3(luminance(color)), amount); }

// 0 to 1, without a sine, which phones get wrong far from zero.
float hash(vec2 p) {
    vec2 q = fract(p * vec2(0.3719, 0.6173) + 0.137) * 23.0;
    return fract(q.x * q.y * (q.x + q.y));
}

float noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), f.x), mix(hash(cell + vec2(0, 1)), hash(cell + 1.0), f.x), f.y);
}

// The distance ahead that a value of the depth buffer stands for.
float distanceAt(float depth, vec2 nearAndFar) {
    return nearAndFar.x * nearAndFar.y / mix(nearAndFar.y, nearAndFar.x, depth);
}
