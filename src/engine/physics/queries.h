// Questions about the live colliders. They see a change of pose at once.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace karn {

inline constexpr float kEndlessRay = std::numeric_limits<float>::infinity();

struct RayHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    Ref<Collider> collider;
};

/// The nearest collider on the masked layers that the ray enters; of two equally near, the older. It does
/// not hit one that it starts inside, and with no direction it hits nothing.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kEndlessRay,
                              LayerMask mask = kAllLayers);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

}  // namespace karn
