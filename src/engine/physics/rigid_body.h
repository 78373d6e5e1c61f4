#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// Lets a decoration be thrown: it flies, falls, and comes to rest on top of a collider below it. It does
/// not spin, and nothing stops it sideways.
class RigidBody : public Behaviour {
public:
    Vec3 velocity;
    float mass = 1;
    bool useGravity = true;
    std::string groundLayer = "ground";  // what it lands on

    /// Pushes it away from `origin` for one physics step, with a `force` that falls to nothing at `radius`.
    /// The push comes from `lift` units below the origin, which throws things upward.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0);

    void Describe(Fields& fields) override;

private:
    void PhysicsTick() override;
};

}  // namespace karn
