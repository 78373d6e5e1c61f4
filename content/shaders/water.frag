// A level sheet: deeper colour with depth, foam where things stand in it, and drifting wave crests.
#include "surface.glsl"
#include "light.glsl"

#define SPEED vFirst.x
#define DISTORTION vFirst.y

uniform sampler2D uBehind;
uniform sampler2D uBehindDepth;

// How far below the surface the thing lies that is seen at that place on the screen.
float depthAt(vec2 onScreen) {
    float here = distanceAt(gl_FragCoord.z, clips);
    return (distanceAt(texture(uBehindDepth, onScreen).r, clips) / here - 1.0) * abs(eye.y - vPlace.y);
}

void main() {
    float t = time * SPEED;
    vec2 across = vec2(dot(vPlace.xz, vec2(0.8, 0.6)), dot(vPlace.xz, vec2(-0.6, 0.8)));
    float swell = noise(vPlace.xz * 0.22 + t * vec2(0.11, 0.07));
    float ripple = noise(across * 0.6 - t * vec2(0.16, 0.21) + swell);

    vec2 onScreen = gl_FragCoord.xy * pixel;
    float depth = depthAt(onScreen);
    if (depth < -0.1) depth = 10.0;  // a pixel shared with the edge of something that stands in front
    vec2 bent = onScreen + vec2(ripple - 0.5, 0) * DISTORTION * 0.02 * saturate(depth);
    vec3 behind = texture(uBehind, depthAt(bent) > 0.0 ? bent : onScreen).rgb;

    float deep = 1.0 - exp(-depth * 0.3);
    vec3 body = mix(vColor.rgb, vColor2, deep * (0.8 + 0.2 * swell));
    float shore = depth - 0.25 * ripple;
    float foam = 1.0 - smoothstep(0.14, 0.2, shore);
    foam += 0.5 * smoothstep(0.55, 0.75, sin(shore * 8.0 - t * 1.6)) * saturate(1.3 - shore);
    float crest = ripple * 0.55 + swell * 0.45;
    foam += 0.22 * (1.0 - smoothstep(0.006, 0.022, abs(crest - 0.62))) * smoothstep(0.35, 0.7, swell);
    foam = saturate(foam + 0.05 * smoothstep(0.6, 0.63, crest));

    vec3 color = lit(mix(body, vColor3, foam) * vPaint.rgb, vec3(0, 1, 0), mix(shade.rgb, vec3(1), 0.4), 0.0);
    float cover = max(mix(0.45, 1.0, deep), foam) * vColor.a * vPaint.a;
    fragment = vec4(mix(behind, hazed(color, 0.0, vPlace, HAZE).rgb, cover), 0);
}
