#pragma once

#include "engine/math/affine.h"

namespace karn {

/// A box along the axes. Its faces belong to it.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    static Bounds Between(Vec3 low, Vec3 high) { return {(low + high) / 2, (high - low) / 2}; }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2; }

    bool Contains(Vec3 point) const { return Intersects({point, kZero}); }

    bool Intersects(const Bounds& other) const {
        const Vec3 gap = Abs(center - other.center) - extents - other.extents;
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }

    Bounds Joined(const Bounds& other) const {
        return Between(Min(min(), other.min()), Max(max(), other.max()));
    }

    /// The smallest box that holds this one after `map`.
    Bounds Transformed(const Affine& map) const {
        return {map.Point(center), Abs(map.x) * extents.x + Abs(map.y) * extents.y + Abs(map.z) * extents.z};
    }
};

}  // namespace karn
