/*
 * Moves an object by its velocity in each physics step and lets a downward ray decide whether it
 * lands. Explosions only change the velocity, so their effect shows in the next tick.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/fields.h"
#include "engine/physics/queries.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void RigidBody::Describe(Fields& fields) {
    fields("velocity", velocity);
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("groundLayer", groundLayer);
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift) {
    if (mass <= 0) return;
    const Vec3 away = object().position() - origin;
    // At distance 1 with radius 4 the share is 0.75, and from 4 onwards it is 0. A radius of 0 or
    // less gives the full force at any distance.
    const float share = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    velocity += Normalized(away + kUp * lift) * (force * share * Clock::kPhysicsStep / mass);
}

void RigidBody::PhysicsTick() {
    if (useGravity) velocity.y -= kGravity * Clock::kPhysicsStep;
    Vec3 move = velocity * Clock::kPhysicsStep;
    if (move.y < 0) {
        // The ray starts inside the body's own collider, and so does not hit it.
        const Ref<Collider> collider = object().Get<Collider>();
        const Bounds body = collider ? collider->bounds() : Bounds{object().position(), kZero};
        // The ray reaches from the centre to where the underside would end up. With a half height
        // of 0.5 and a fall of 0.2 it is 0.7 long; ground at 0.6 shortens the fall to 0.1, and
        // ground at 0.3 lifts the body by 0.2. Landing also drops the sideways part of the move.
        if (const auto ground = Raycast(body.center, -kUp, body.extents.y - move.y, MaskOf({groundLayer}))) {
            move = kUp * (body.extents.y - ground->distance);
            velocity = kZero;
        }
    }
    if (!NearlyEqual(move, kZero)) object().SetPosition(object().position() + move);
}

}  // namespace karn
