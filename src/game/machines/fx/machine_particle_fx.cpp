/*
 * Plays the particle systems of one entry in `targets`, picked for the current environment.
 */
#include "game/machines/fx/machine_particle_fx.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "game/machines/particles/for_current_env.h"

namespace karn {

void EnviBasedFx::Describe(Fields& fields) {
    fields("EnvType", envType);
    fields("ParticleSystems", ParticleSystems);
}

void MachineParticleFx::Describe(Fields& fields) {
    fields("targets", targets);
}

// Looks the entry up anew on each call, so a change of environment shows at the next burst.
void MachineParticleFx::PlayFx() {
    for (const Ref<ParticleSystem>& particles : ForCurrentEnv(targets).ParticleSystems) particles->Play();
}

}  // namespace karn
