// What every fragment shader of surface.vert starts from.
#include "air.glsl"
#define VARYING in
#include "varyings.glsl"

uniform sampler2D uMain;
uniform sampler2D uMask;

out vec4 fragment;

const vec3 TURNING_DIM = vec3(0.60, 0.60, 0.74);

// A solid surface keeps its shine in alpha; one that fades is blended, and needs alpha for that.
vec4 covering(vec4 colorAndShine, float opacity) {
    return opacity > 0.996 ? colorAndShine : vec4(colorAndShine.rgb, 1) * opacity;
}
