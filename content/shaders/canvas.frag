// Pictures, their bare shapes and distance-field glyphs, all with alpha multiplied in.
const int kShapeStyle = 1;
const int kGlyphStyle = 2;
const float kSharpen = 0.7;  // leans toward the larger mipmap

uniform sampler2D pictures[8];
uniform float fieldSlope;  // how fast a glyph's distance field changes with uv

in vec2 uv;
in vec2 across;
flat in vec4 tint;
flat in int slot;
flat in int style;

out vec4 result;

// Samplers can only be picked by constants.
vec4 Sample(vec2 dx, vec2 dy) {
    if (slot == 0) return textureGrad(pictures[0], uv, dx, dy);
    if (slot == 1) return textureGrad(pictures[1], uv, dx, dy);
    if (slot == 2) return textureGrad(pictures[2], uv, dx, dy);
    if (slot == 3) return textureGrad(pictures[3], uv, dx, dy);
    if (slot == 4) return textureGrad(pictures[4], uv, dx, dy);
    if (slot == 5) return textureGrad(pictures[5], uv, dx, dy);
    if (slot == 6) return textureGrad(pictures[6], uv, dx, dy);
    return textureGrad(pictures[7], uv, dx, dy);
}

void main() {
    vec4 texel = Sample(dFdx(uv) * kSharpen, dFdy(uv) * kSharpen);
    float onePixel = max(length(vec4(dFdx(uv), dFdy(uv))) * sqrt(0.5) * fieldSlope, 1e-4);
    if (style == kShapeStyle) texel = texel.aaaa;
    if (style == kGlyphStyle) texel = vec4(clamp((texel.r - 0.5) / onePixel + 0.5, 0.0, 1.0));

    vec2 inside = min(min(across, 1.0 - across) / max(fwidth(across), 1e-4), 1.0);
    result = texel * tint * inside.x * inside.y;
}
