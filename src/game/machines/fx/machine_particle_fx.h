#pragma once

#include <vector>

#include "game/core/state_machine.h"

namespace karn {

class ParticleSystem;

struct EnviBasedFx {
    EnvType envType = EnvType::Mine;  // "EnvType" in content
    std::vector<Ref<ParticleSystem>> ParticleSystems;

    void Describe(Fields& fields);
};

/// A burst of particles that suits the environment. The first entry serves those without their own.
class MachineParticleFx : public Behaviour {
public:
    std::vector<EnviBasedFx> targets;

    void Describe(Fields& fields) override;
    void PlayFx();
};

}  // namespace karn
