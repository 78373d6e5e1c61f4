/*
 * Inverts a map by finding the three rows that undo its axes, then the origin.
 */
#include "engine/math/affine.h"

namespace karn {

Affine Affine::inverse() const {
    const float volume = Dot(x, Cross(y, z));
    const auto row = [volume](Vec3 axis, Vec3 across) {
        // A flat map has no volume, so each axis is undone alone: length 2 gives a row of length
        // 0.5.
        if (std::abs(volume) > 1e-18f) return across / volume;
        const float squared = Dot(axis, axis);
        return squared > 1e-12f ? axis / squared : kZero;
    };
    const Vec3 a = row(x, Cross(y, z));
    const Vec3 b = row(y, Cross(z, x));
    const Vec3 c = row(z, Cross(x, y));
    Affine back{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, kZero};
    // The old origin must land on zero.
    back.origin = -back.Vector(origin);
    return back;
}

}  // namespace karn
