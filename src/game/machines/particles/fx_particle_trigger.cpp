/*
 * Plays a pooled particle effect once two conditions hold: a contact on the target layer, and no
 * hold by the owner. Contact and Release may come in either order, as both end in CheckParticles.
 * After playing, ResetTriggers restores the default hold, so an owner that holds it back must
 * release it again for the next puff.
 */
#include "game/machines/particles/fx_particle_trigger.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/core/object_pool.h"
#include "game/machines/particles/for_current_env.h"

namespace karn {

void ParticleTemplate::Describe(Fields& fields) {
    fields("Template", effect);
    fields("EnvType", envType);
}

void FxParticleTrigger::Describe(Fields& fields) {
    fields("_particleContainer", _particleContainer);
    fields("_particleTemplates", _particleTemplates);
    fields("_targetLayer", _targetLayer);
    fields("_dur", _dur);
    fields("defaultWaitForExternalTrigger", defaultWaitForExternalTrigger);
}

void FxParticleTrigger::OnVolumeEntered(Collider& other) {
    // A contact made during the hold is remembered in _triggered, so a later Release can still
    // play it.
    if (!_targetLayer.empty() && other.object().layer == LayerNamed(_targetLayer)) _triggered = true;
    CheckParticles();
}

void FxParticleTrigger::CheckParticles() {
    if (!_triggered || waitForExternalTrigger) return;
    ForcePlayParticles();
    ResetTriggers();
}

void FxParticleTrigger::Release() {
    waitForExternalTrigger = false;
    CheckParticles();
}

void FxParticleTrigger::ResetTriggers() {
    _triggered = false;
    waitForExternalTrigger = defaultWaitForExternalTrigger;
}

void FxParticleTrigger::SetDisabled() {
    // Stops new contacts only: one already remembered can still play on Release.
    object().Get<Collider>()->Switch(false);
}

// Ignores both flags. The scene must have an "FxPool" object with an ObjectPool, and
// _particleTemplates needs at least one entry, since ForCurrentEnv falls back to the first.
void FxParticleTrigger::ForcePlayParticles() {
    ObjectPool& pool = *FindInScene("FxPool")->Get<ObjectPool>();
    const Template& effect = *ForCurrentEnv(_particleTemplates).effect;
    pool.GetInstance(effect, _particleContainer->position(), _particleContainer->euler(), _dur)
        .Get<ParticleSystem>()
        ->Play();
}

}  // namespace karn
