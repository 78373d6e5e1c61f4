/*
 * Answers ray and sphere questions by going through the live volumes on the masked layers, without
 * the grid. Each volume is refreshed before it is tested, so the answer fits the present pose, and
 * one that has moved stays marked for the next physics step.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"
#include "engine/system/service.h"

namespace karn {
namespace {

/// A quick, generous test: whether the ray's line comes near the ball around `bounds`.
bool PassesNear(const Bounds& bounds, Vec3 origin, Vec3 direction) {
    constexpr float kSlack = 1.1f;
    // With a direction of length one, this is as long as the line's distance from the centre. A
    // centre at (3, 1, 0) seen along x gives 1, and 1 is more than 0.75 * 1.1 for half sizes of
    // 0.5, so that box is passed over. Boxes behind the origin can pass; RayEntry rejects them.
    const Vec3 aside = Cross(bounds.center - origin, direction);
    return Dot(aside, aside) <= Dot(bounds.extents, bounds.extents) * kSlack;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    direction = Normalized(direction);
    if (direction == kZero) return std::nullopt;

    std::optional<RayHit> nearest;
    uint64_t nearestAge = 0;
    Service<Physics>().ForEach(mask, [&](const Physics::Volume& volume) {
        if (!PassesNear(volume.bounds, origin, direction)) return;
        const std::optional<SurfacePoint> entry = RayEntry(volume.shape, origin, direction);
        if (!entry || entry->distance > (nearest ? nearest->distance : maxDistance)) return;
        // Volumes come in the order of their places, which are reused, so a tie has to be settled
        // by age.
        if (nearest && entry->distance == nearest->distance && volume.age > nearestAge) return;
        nearest = {entry->distance, origin + direction * entry->distance, entry->normal, volume.collider};
        nearestAge = volume.age;
    });
    return nearest;
}

// The result is in table order, not by distance. A radius within the rounding makes a void sphere,
// which finds nothing.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    const Shape sphere = Shape::Sphere(center, radius);
    Service<Physics>().ForEach(mask, [&](const Physics::Volume& volume) {
        if (Overlap(sphere, volume.shape)) found.push_back(volume.collider);
    });
    return found;
}

}  // namespace karn
