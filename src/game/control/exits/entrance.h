#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

class FxParticleTrigger;
class Light;
class ParticleSystem;

/// Where the player arrives. As the level fades in, it lowers her into place under a fading light.
class Entrance : public Behaviour {
public:
    Ref<Light> spotLight;  // without one she is simply there
    float spotLightMaxRange = 15;
    Ref<ParticleSystem> alterPS;
    std::vector<Ref<FxParticleTrigger>> dustPS;

    void Describe(Fields& fields) override;

    Vec3 startPosition() const { return object().position(); }

private:
    void OnEnabled() override;

    void StartParticleSystem();
    void Descend();
    void OnCompleteDescend();
};

}  // namespace karn
