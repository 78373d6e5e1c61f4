/*
 * Builds rotations from angles, axes and directions, and reads angles back out of them. Most of it
 * rests on the axis-angle form: a direction pair or a blend is first reduced to one axis and one
 * angle.
 */
#include "engine/math/quaternion.h"

namespace karn {
namespace {

/// Rounding noise must not turn a level angle into 359.99999, nor a right angle into 89.99999.
float TidyDegrees(float radians) {
    constexpr float kNoise = 2e-4f;
    const float degrees = radians / kRadiansPerDegree;
    const float whole = std::round(degrees);
    // Rounding comes before wrapping, since -0.0001 would otherwise wrap to just under 360.
    return WrapDegrees(std::abs(degrees - whole) < kNoise ? whole : degrees);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0) return {};
    axis = Normalized(axis);
    // Without a direction to turn about, the result is no rotation.
    if (axis == kZero) return {};
    axis *= SinDegrees(degrees / 2);
    return {axis.x, axis.y, axis.z, CosDegrees(degrees / 2)};
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    const float yaw = std::atan2(forward.x, forward.z) / kRadiansPerDegree;
    // Negative because a positive x angle looks down.
    const float pitch = -std::atan2(forward.y, std::hypot(forward.x, forward.z)) / kRadiansPerDegree;
    const Quat level = Euler({pitch, yaw, 0});
    // Seen from the level rotation, the wanted up differs only by a roll about forward, which its
    // x and y give.
    const Vec3 wanted = level.inverse() * up;
    // Up lies along forward here, so it says nothing about roll.
    if (Length(wanted.xy()) < 1e-5f) return level;
    return level * AngleAxis(std::atan2(-wanted.x, wanted.y) / kRadiansPerDegree, kForward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

Vec3 Quat::euler() const {
    const Vec3 right = *this * kRight;
    const Vec3 up = *this * kUp;
    const Vec3 forward = *this * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // Pitch stays within 90 degrees of level, so looking up by 30 reads as 330.
    const float pitch = TidyDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, TidyDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, TidyDegrees(std::atan2(forward.x, forward.z)), TidyDegrees(std::atan2(right.y, up.y))};
}

Quat Normalized(Quat q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return length > 1e-6f ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.inverse() * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, 90 rather than 270.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) / kRadiansPerDegree;
}

Quat Slerp(Quat a, Quat b, float t) {
    const Quat turn = a.inverse() * b;
    // The axis must flip along with that choice, or the blend would turn the wrong way.
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -1.0f : 1.0f);
    return a * Quat::AngleAxis(Angle(a, b) * t, axis);
}

Vec3 TurnAxis(Vec3 from, Vec3 to) {
    from = Normalized(from);
    const Vec3 axis = Normalized(Cross(from, Normalized(to)));
    if (axis != kZero) return axis;
    // Picks a helper well away from `from`, so that enough remains once the part along it is
    // removed.
    const Vec3 across = std::abs(from.y) < 0.9f ? kUp : kRight;
    return Normalized(across - Project(across, from));
}

}  // namespace karn
