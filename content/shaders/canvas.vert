// One quad of the interface for each instance.
layout(location = 0) in vec4 lowerCorners;  // left, right
layout(location = 1) in vec4 upperCorners;  // right, left
layout(location = 2) in vec4 source;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 slotAndStyle;

uniform vec2 screenSize;

out vec2 uv;
out vec2 across;  // 0 to 1 over a tilted quad, whose edges need softening; 0.5 all over an upright one
flat out vec4 tint;
flat out int slot;
flat out int style;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 position = mix(mix(lowerCorners.xy, lowerCorners.zw, corner.x),
                        mix(upperCorners.zw, upperCorners.xy, corner.x), corner.y);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);

    vec2 base = abs(lowerCorners.zw - lowerCorners.xy);
    across = min(base.x, base.y) > 0.01 ? corner : vec2(0.5);
    uv = mix(source.xy, source.zw, corner);
    vec4 clamped = clamp(color, 0.0, 1.0);
    tint = vec4(clamped.rgb * clamped.a, clamped.a);
    slot = int(slotAndStyle.x);
    style = int(slotAndStyle.y);
}
