#pragma once

#include "engine/math/vector.h"

namespace karn {

/// A rotation. Euler angles apply z, then x, then y; a positive yaw takes forward toward right, and a
/// positive x angle looks down.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 degrees);
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Faces along `forward`; no rotation at all for a zero vector.
    static Quat Look(Vec3 forward, Vec3 up = kUp);
    /// The shortest turn that takes one direction onto another.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// The Euler angles, each in [0, 360).
    Vec3 euler() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }

    bool operator==(const Quat&) const = default;

    /// First `q`, then this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

Quat Normalized(Quat q);

/// The size of the turn between two rotations, 0 to 180 degrees.
float Angle(Quat a, Quat b);

/// The shortest way from `a` to `b`; `t` may leave [0, 1], as overshooting eases do.
Quat Slerp(Quat a, Quat b, float t);

/// The axis about which `from` turns toward `to`; any fitting one when they lie on one line.
Vec3 TurnAxis(Vec3 from, Vec3 to);

}  // namespace karn
