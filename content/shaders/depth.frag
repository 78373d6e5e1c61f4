// For passes that write only depth or stencil; with MASK, it marks every pixel that it covers.
out vec4 fragment;

#ifdef MASK
void main() { fragment = vec4(1); }
#else
void main() { fragment = vec4(0); }
#endif
