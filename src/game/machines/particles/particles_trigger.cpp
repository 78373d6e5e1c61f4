/*
 * Lights an effect, with its sound and extra objects, when a collider with a listed tag enters.
 * Everything starts put out, and is put out again on destruction. Torches also note their
 * neighbours at the start, so that a newly lit one can leave the burning sound to a neighbour
 * already playing it.
 */
#include "game/machines/particles/particles_trigger.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/core/sound/sound_manager.h"

namespace karn {

void ParticlesTrigger::Describe(Fields& fields) {
    fields("_tags", _tags);
    fields("audioSource", audioSource);
    fields("isTorch", isTorch);
    fields("oneShot", oneShot);
    fields("_particles", _particles);
    fields("otherObjects", otherObjects);
    fields("nearRadius", nearRadius);
}

void ParticlesTrigger::OnStarted() {
    PutOut();
    if (!isTorch) return;
    for (const Ref<ParticlesTrigger>& other : FindAll<ParticlesTrigger>()) {
        // Measured once, with this torch's own radius: at 20, a torch 19 away counts and one
        // exactly 20 away doesn't. Its audio source may be null, which IsNearbyTorchPlaying allows
        // for.
        if (other.get() != this && other->isTorch &&
            Distance(other->object().position(), object().position()) < nearRadius) {
            _nearbyTorches.push_back(other->audioSource);
        }
    }
}

// Also runs on destruction, when the particles or other objects may already be gone, hence the
// null checks.
void ParticlesTrigger::PutOut() {
    if (_particles) _particles->Stop();
    for (const Ref<Object>& go : otherObjects) {
        if (go) go->SetActive(false);
    }
}

void ParticlesTrigger::OnVolumeEntered(Collider& other) {
    if (std::find(_tags.begin(), _tags.end(), other.object().tag) == _tags.end()) return;
    // Stopped first so that a repeated entry, possible when oneShot is off, starts the effect
    // afresh.
    _particles->Stop();
    _particles->Play();
    if (audioSource && isTorch) PlayTorchSounds();
    for (const Ref<Object>& go : otherObjects) go->SetActive(true);
    OnTriggered.Raise();
    // With the collider off no further entry arrives, so the effect lights only once.
    if (oneShot) object().Get<Collider>()->Switch(false);
}

void ParticlesTrigger::PlayTorchSounds() {
    SoundManager::Instance().PlayEnvSound("torch_start", audioSource);
    // The starting sound plays in any case; a burning neighbour only spares this torch the idle
    // loop.
    if (IsNearbyTorchPlaying()) return;
    DelayedCall(0.8f, {this, [this] {
                           SoundManager::Instance().PlayEnvSound("torch_idle", audioSource,
                                                                 {.oneShot = false});
                       }});
}

bool ParticlesTrigger::IsNearbyTorchPlaying() const {
    return std::any_of(_nearbyTorches.begin(), _nearbyTorches.end(), [](const Ref<AudioSource>& source) {
        // A neighbour counts only while its clip is "torch_idle", so one playing another clip
        // doesn't silence this torch.
        return source && source->isPlaying() && source->clip && source->clip->name() == "torch_idle";
    });
}

void ParticleTriggerData::DescribeSettings(Fields& fields) {
    fields("particlePosition", particlePosition);
}

void ParticleTriggerData::SetData(Object& go) {
    ObjectData::SetData(go);
    go.Get<ParticlesTrigger>()->_particles->object().SetLocalPosition(particlePosition);
}

// The reverse of SetData: both use the particle object's local position, so a saved value goes
// back unchanged.
void ParticleTriggerData::GetData(Object& go) {
    ObjectData::GetData(go);
    particlePosition = go.Get<ParticlesTrigger>()->_particles->object().localPosition();
}

}  // namespace karn
