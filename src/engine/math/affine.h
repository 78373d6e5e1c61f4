#pragma once

#include "engine/math/quaternion.h"

namespace karn {

/// A map from one space into another, given by where the three axes and the origin land.
struct Affine {
    Vec3 x = kRight, y = kUp, z = kForward, origin;

    static Affine From(Vec3 position, Quat rotation, Vec3 scale) {
        return {rotation * kRight * scale.x, rotation * kUp * scale.y, rotation * kForward * scale.z,
                position};
    }

    bool operator==(const Affine&) const = default;
    Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return Vector(p) + origin; }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
    }

    /// The way back. An axis squashed to nothing maps to zero, so the result is always finite.
    Affine inverse() const;
};

}  // namespace karn
