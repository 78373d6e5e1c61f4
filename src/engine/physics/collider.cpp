/*
 * Builds each collider's world shape afresh from its object's current transform, and registers a
 * collider with the physics service when it goes live.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/system/service.h"

namespace karn {
namespace {

Vec3 AxisLengths(const Affine& map) {
    // An axis's length is its scale without the sign.
    return {Length(map.x), Length(map.y), Length(map.z)};
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("center", center);
}

void Collider::OnLiveChanged() {
    if (IsLive()) Service<Physics>().Add(*this);
}

Shape BoxCollider::shape() const {
    const Affine& world = object().localToWorld();
    // Half sizes: size 1 under scale 2 gives 1.
    return {world.Point(center), AxisLengths(world) * Abs(size) / 2, object().rotation()};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Shape SphereCollider::shape() const {
    const Affine& world = object().localToWorld();
    const Vec3 scale = AxisLengths(world);
    // Radius 0.5 under scale (1, 3, 2) becomes 1.5.
    return Shape::Sphere(world.Point(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

}  // namespace karn
