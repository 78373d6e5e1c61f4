#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class ParticleSystem;

/// Leaves that fall in front of the camera while it rests. They hang themselves on "Persp Camera", and
/// last for as long as the scene has an object named "BgTree".
class TreeBgFx : public Behaviour {
public:
    Ref<ParticleSystem> ps;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void LateTick() override;
    void Init();

    Vec3 lastPosition;
    Ref<Object> _tree;
};

}  // namespace karn
