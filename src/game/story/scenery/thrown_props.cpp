/*
 * Gives rigid bodies a single push when the behaviour starts, either to a fixed list of targets or
 * to whatever lies within a sphere.
 */
#include "game/story/scenery/thrown_props.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

namespace karn {

void ForceDirectional::Describe(Fields& fields) {
    fields("radius", radius);
    fields("dir", dir);
    fields("power", power);
    fields("targets", targets);
}

void ForceDirectional::OnStarted() {
    // The vertical speed is replaced, not added to, and the sideways speed is kept. Each target
    // needs a rigid body.
    for (const Ref<Object>& target : targets) target->Get<RigidBody>()->velocity.y = power * dir.y;
}

void radialExplosion::Describe(Fields& fields) {
    fields("radius", radius);
    fields("power", power);
}

void radialExplosion::OnStarted() {
    constexpr float kLift = 3;
    const Vec3 origin = object().position();
    for (const Ref<Collider>& col : OverlapSphere(origin, radius)) {
        // Colliders without a body on their own object are passed over.
        if (const Ref<RigidBody> body = col->object().Get<RigidBody>())
            body->AddExplosionForce(power, origin, radius, kLift);
    }
}

}  // namespace karn
