#include "air.glsl"

out vec4 fragment;

void main() { fragment = vec4(skyHere(), 0); }
