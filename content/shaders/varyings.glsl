// From surface.vert to the fragment shaders. The flat ones are the parts of a DrawRecord.
VARYING vec3 vPlace;
VARYING vec3 vLocal;
VARYING vec4 vNormal;  // and how emissive it is
VARYING vec4 vPaint;   // the vertex's colour
VARYING vec4 vUv;      // of the main picture, then of the mask
flat VARYING vec4 vColor;
flat VARYING vec3 vColor2;
flat VARYING vec3 vColor3;
flat VARYING vec3 vColor4;
flat VARYING vec3 vColor5;
flat VARYING vec4 vLook;
flat VARYING vec4 vFirst;
flat VARYING vec4 vSecond;

#define DESATURATION vLook.x
#define EMISSION vLook.y
#define HAZE vLook.z
#define ON_GLOW_LAYER vLook.w
