// Places a vertex by its DrawRecord, and hands the rest of the record on.
#include "scene.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aNormalAndEmissive;
layout(location = 4) in vec2 aRecordAndPaint;

uniform sampler2D uRecords;

#ifndef BARE
#define VARYING out
#include "varyings.glsl"
#endif

vec4 record(int texel) {
    int number = int(aRecordAndPaint.x);
    return texelFetch(uRecords, ivec2((number & 63) * 13 + texel, number >> 6), 0);
}

vec2 tiled(vec4 tiling) { return aUv * tiling.xy + tiling.zw; }

void main() {
    mat3x4 pose = mat3x4(record(0), record(1), record(2));
    vec3 place = vec4(aPosition, 1) * pose;
    vec4 second = record(12);
    float bend = second.x * min(abs(aPosition.y) / 3.0, 2.0);
    place.xz += bend * sin(time * vec2(1.3, 0.9) + place.x * 0.35 + place.z * 0.27 + place.y * 0.2);

#ifdef SILHOUETTE
    // Along the line of sight, so that only its depth changes.
    place = mix(place, eye, min(record(11).x / distance(place, eye), 0.9));
#endif

#ifdef SHADOW
    gl_Position = vec4(place, 1) * toShadow;
#else
    gl_Position = vec4(place, 1) * toClip;
#endif

#ifndef BARE
    vec3 x = pose[0].xyz, y = pose[1].xyz, z = pose[2].xyz;
    vec3 normal = aNormalAndEmissive.xyz * mat3(cross(y, z), cross(z, x), cross(x, y));
    normal *= (dot(cross(x, y), z) < 0.0 ? -1.0 : 1.0) / max(length(normal), 1e-12);

    vPlace = place;
    vLocal = aPosition;
    vNormal = vec4(normal, aNormalAndEmissive.w);
    vPaint = aColor * 2.0 * palette[int(aRecordAndPaint.y)];
    vUv = vec4(tiled(record(8)), tiled(record(9)));
    vColor = record(3);
    vColor2 = record(4).rgb;
    vColor3 = record(5).rgb;
    vColor4 = record(6).rgb;
    vColor5 = record(7).rgb;
    vLook = record(10);
    vFirst = record(11);
    vSecond = second;
#endif

#ifdef OUTLINE
    // Eight copies, each moved aside by the line's width on a screen 1080 high.
    float bearing = float(gl_InstanceID) * 0.785398;
    gl_Position.xy += vec2(cos(bearing) / aspect, sin(bearing)) * vFirst.x / 540.0 * gl_Position.w;
#endif
}
