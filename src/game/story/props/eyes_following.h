#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

/// A pair of eyes that follows the object named "PlayerCube".
class TempEyesFollowing : public Behaviour {
public:
    Ref<Object> eyes;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void PhysicsTick() override;

    Ref<Object> player;
    Vec3 startPos;
};

}  // namespace karn
