/*
 * Sends a shard along the way points in 1.2 seconds and then to its end object in another 0.5.
 * Position, rotation and scale are separate tweens that start together; the first two each chain
 * their own settling step, while the scale stays at that of the last way point.
 */
#include "game/story/scenery/crystal_fracture.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"

namespace karn {

void WorldbCrystalFrature::Describe(Fields& fields) {
    fields("target", target);
    fields("pathObjects", pathObjects);
    fields("endObject", endObject);
}

void WorldbCrystalFrature::OnEnabled() {
    if (std::exchange(moved, true)) return;
    constexpr float kFlightDur = 1.2f, kSettleDur = 0.5f;
    std::vector<Vec3> way;
    for (const Ref<Object>& point : pathObjects) way.push_back(point->position());
    // With no way points the index wraps round and at() throws before a tween starts.
    const Object& last = *pathObjects.at(pathObjects.size() - 1);

    TweenPath(target, way, kFlightDur).Ease(Ease::Linear).OnComplete(this, [this] {
        TweenPosition(target, endObject->position(), kSettleDur);
    });
    TweenRotation(target, last.rotation(), kFlightDur).Ease(Ease::Linear).OnComplete(this, [this] {
        TweenRotation(target, endObject->rotation(), kSettleDur);
    });
    TweenScale(target, last.worldScale(), kFlightDur).Ease(Ease::Linear);
}

}  // namespace karn
