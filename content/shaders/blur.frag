uniform sampler2D uSource;
uniform vec2 uTexel;

in vec2 vUv;
out vec4 fragment;

vec4 tap(float x, float y) { return texture(uSource, vUv + vec2(x, y) * uTexel); }

void main() { fragment = (tap(0.0, 0.0) + tap(1.2, 0.5) + tap(-0.5, 1.2) + tap(-1.2, -0.5) + tap(0.5, -1.2)) * 0.2; }
