/*
 * Turns and blends directions by way of an axis and an angle.
 */
#include "engine/math/vector.h"

#include "engine/math/quaternion.h"

namespace karn {

float Angle(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    if (a == kZero || b == kZero) return 0;
    // Unlike the arc cosine, this stays exact for the tiny turns of a single frame.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) / kRadiansPerDegree;
}

Vec3 Project(Vec3 v, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit * Dot(v, unit);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    // Landing exactly on the target also avoids a step without direction.
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    // The smaller angle prevents overshooting; opposite directions still get a usable axis.
    return Quat::AngleAxis(std::min(maxDegrees, Angle(from, to)), TurnAxis(from, to)) * from;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    // A zero vector has no direction to turn, so only a straight blend works.
    if (Normalized(a) == kZero || Normalized(b) == kZero) return Lerp(a, b, t);
    // Halfway from length 2 to length 4 at right angles: 45 degrees, length 3.
    return RotateTowards(Normalized(a), b, Angle(a, b) * t) * Lerp(Length(a), Length(b), t);
}

}  // namespace karn
