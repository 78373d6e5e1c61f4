#include "surface.glsl"

void main() { fragment = vec4(vColor.rgb, 1) * vColor.a; }
