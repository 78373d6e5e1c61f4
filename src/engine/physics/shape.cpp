/*
 * Holds the exact tests behind contacts and queries. Void shapes are turned away first; then
 * spheres are judged by distance, and boxes by looking for a direction that separates them or, for
 * rays, by clipping against pairs of faces. One rounding margin serves both sides: it makes
 * overlaps stricter and boxes slightly larger for rays.
 */
#include "engine/physics/shape.h"

#include <array>
#include <limits>

namespace karn {
namespace {

// Above what rounding does to a place in a level, and well below the 0.001 by which the character stands
// inside her floor.
constexpr float kRounding = 2e-4f;

using Axes = std::array<Vec3, 3>;

Axes AxesOf(const Shape& box) {
    return {box.rotation * kRight, box.rotation * kUp, box.rotation * kForward};
}

/// How far a box reaches from its centre along `direction`.
float Reach(const Axes& axes, Vec3 extents, Vec3 direction) {
    // A box with half sizes of 1, turned by 45 degrees about the up axis, reaches 0.707 + 0.707 =
    // 1.414 to the right.
    return Dot(Abs({Dot(axes[0], direction), Dot(axes[1], direction), Dot(axes[2], direction)}), extents);
}

/// Two boxes are apart just when they are apart along a face's normal or across two edges.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const Axes axesA = AxesOf(a);
    const Axes axesB = AxesOf(b);
    const auto apartAlong = [&](Vec3 direction) {
        const float reach = Reach(axesA, a.extents, direction) + Reach(axesB, b.extents, direction);
        // Two upright boxes with half sizes of 0.5 and centres 1 apart have a reach of 1. As 1 is
        // more than 0.9998, they only touch and count as apart; at 0.999 they overlap.
        return std::abs(Dot(b.center - a.center, direction)) > reach - kRounding;
    };
    for (size_t i = 0; i < 3; ++i) {
        if (apartAlong(axesA[i]) || apartAlong(axesB[i])) return false;
    }
    constexpr float kParallel = 1e-6f;
    for (const Vec3 edgeA : axesA) {
        for (const Vec3 edgeB : axesB) {
            const Vec3 across = Cross(edgeA, edgeB);
            // Nearly parallel edges give no usable direction, and the face normals already cover
            // that case. Length one is needed because the margin is measured in world units.
            if (Dot(across, across) > kParallel && apartAlong(Normalized(across))) return false;
        }
    }
    return true;
}

/// Zero inside the shape.
float DistanceTo(const Shape& shape, Vec3 point) {
    if (shape.round) return std::max(0.0f, Distance(shape.center, point) - shape.extents.x);
    // In the box's own frame only what sticks out past the faces counts: half sizes of 1 and the
    // point (4, 0.5, -5) leave (3, 0, 4), a distance of 5.
    return Length(Max(Abs(shape.rotation.inverse() * (point - shape.center)) - shape.extents, kZero));
}

std::optional<SurfacePoint> SphereEntry(const Shape& sphere, Vec3 origin, Vec3 direction) {
    const float radius = sphere.extents.x;
    const float toNearest = Dot(sphere.center - origin, direction);
    const float miss = Distance(origin + direction * toNearest, sphere.center);
    if (miss > radius) return std::nullopt;
    // With radius 5 and a miss of 3, the surface lies 4 before the nearest point. A negative
    // result means that the ray starts inside or has the sphere behind it.
    const float distance = toNearest - std::sqrt(radius * radius - miss * miss);
    if (distance < 0) return std::nullopt;
    return SurfacePoint{distance, Normalized(origin + direction * distance - sphere.center)};
}

/// A box grown by the rounding decides whether the ray hits, and the true face decides where.
std::optional<SurfacePoint> BoxEntry(const Shape& box, Vec3 origin, Vec3 direction) {
    constexpr float kParallel = 1e-5f;
    const Vec3 from = box.rotation.inverse() * (origin - box.center);
    const Vec3 along = box.rotation.inverse() * direction;
    float leaves = std::numeric_limits<float>::infinity();
    float enters = -leaves;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float reach = box.extents[axis] + kRounding;
        // Such a ray never crosses this pair of faces. It either runs between them, which sets no
        // limit, or misses the box.
        if (std::abs(along[axis]) < kParallel) {
            if (std::abs(from[axis]) > reach) return std::nullopt;
            continue;
        }
        const float middle = -from[axis] / along[axis];
        const float half = reach / std::abs(along[axis]);
        leaves = std::min(leaves, middle + half);
        // The ray is inside only once it has passed the last of its entry faces, so the largest
        // value wins and names the face that is hit.
        if (middle - half > enters) {
            enters = middle - half;
            face = axis;
        }
    }
    if (enters > leaves) return std::nullopt;

    Vec3 normal;
    normal[face] = along[face] > 0 ? -1 : 1;
    // From -3 along +1 with a half size of 1, the true face is at 2, though the grown box began at
    // 1.9998. A ray that only grazes the grown rim may reach the true plane after leaving, hence
    // the limit.
    const float distance = std::min(leaves, (normal[face] * box.extents[face] - from[face]) / along[face]);
    if (distance < -kRounding) return std::nullopt;
    return SurfacePoint{std::max(0.0f, distance), box.rotation * normal};
}

}  // namespace

Bounds Shape::bounds() const {
    if (round) return {center, extents};
    return Bounds{kZero, extents}.Transformed(Affine::From(center, rotation, kOne));
}

bool Shape::IsVoid() const {
    // Two sizes above the rounding are enough, so a flat panel is still solid to rays and
    // overlaps.
    return (extents.x > kRounding) + (extents.y > kRounding) + (extents.z > kRounding) < 2;
}

bool Overlap(const Shape& a, const Shape& b) {
    if (a.IsVoid() || b.IsVoid()) return false;
    if (a.round) return DistanceTo(b, a.center) < a.extents.x - kRounding;
    // Swapping puts the sphere first, so this calls itself once at most.
    return b.round ? Overlap(b, a) : BoxesOverlap(a, b);
}

std::optional<SurfacePoint> RayEntry(const Shape& shape, Vec3 origin, Vec3 direction) {
    if (shape.IsVoid()) return std::nullopt;
    return shape.round ? SphereEntry(shape, origin, direction) : BoxEntry(shape, origin, direction);
}

}  // namespace karn
