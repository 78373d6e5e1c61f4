// What a camera knows of the scene. SceneView::Uniforms fills it.
layout(std140) uniform Scene {
    mat4 toClip;
    mat4 toShadow;
    mat4 toProjector;
    vec3 eye;
    float time;
    vec3 right;
    float aspect;
    vec4 forward;  // level
    vec3 focus;
    float rotating;  // 1 while the world turns
    vec2 pixel;      // its size, as a share of the screen
    vec2 clips;      // near and far
    vec3 sky;
    float horizon;
    vec3 haze;
    float distanceHaze;
    vec4 hazeRanges;  // top and bottom; start and end behind the focus
    vec4 shade;       // what multiplies a colour that no light reaches
    vec4 palette[6];
    vec4 girl;  // w is 1 when she is there
    vec4 projectorColor;
    float lampCount;
    float shadowTexel;  // in units; 0 without shadows
    vec2 unused;
    vec4 sunDirections[3];  // toward the light
    vec4 sunColors[3];      // and intensities
    vec4 lampPlaces[8];     // and 1 / range
    vec4 lampColors[8];
    vec4 lampCones[8];  // the direction, and the cosine at the edge
};
