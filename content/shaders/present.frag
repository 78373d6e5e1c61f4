uniform sampler2D uFrame;
uniform float uTurned;

in vec2 vUv;
out vec4 fragment;

void main() { fragment = vec4(texture(uFrame, mix(vUv, vec2(1.0 - vUv.y, vUv.x), uTurned)).rgb, 1); }
