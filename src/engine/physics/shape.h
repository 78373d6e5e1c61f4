#pragma once

#include <optional>

#include "engine/math/bounds.h"

namespace karn {

/// A box at any angle, or a sphere, in the world.
struct Shape {
    Vec3 center;
    Vec3 extents;  // half the size; a sphere's radius three times
    Quat rotation;
    bool round = false;

    static Shape Sphere(Vec3 center, float radius) { return {center, Vec3::All(radius), {}, true}; }

    Bounds bounds() const;
    /// Shrunk to a line or a point. It then meets nothing and no ray hits it.
    bool IsVoid() const;
};

/// Whether two shapes share some space. Touching, to within rounding, is not enough.
bool Overlap(const Shape& a, const Shape& b);

struct SurfacePoint {
    float distance = 0;
    Vec3 normal;
};

/// Where a ray with a direction of length one enters the shape; nowhere when it starts inside. A box's edges
/// belong to it, to within rounding, so that no ray slips between two tiles.
std::optional<SurfacePoint> RayEntry(const Shape& shape, Vec3 origin, Vec3 direction);

}  // namespace karn
