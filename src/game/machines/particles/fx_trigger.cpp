/*
 * Plays particles when a request and a contact on the target layer have both happened. A request
 * that comes first waits in _shouldPlay for the contact. The contact stays remembered, so later
 * requests play at once until ResetTriggered clears both flags.
 */
#include "game/machines/particles/fx_trigger.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace karn {

void FxTrigger::Describe(Fields& fields) {
    fields("_particle", _particle);
    fields("_targetLayer", _targetLayer);
}

bool FxTrigger::Receive(const Message& message) {
    if (message.name == "PlayParticles") {
        PlayParticles();
    } else if (message.name == "ResetTriggered") {
        ResetTriggered();
    } else {
        return false;
    }
    return true;
}

void FxTrigger::OnVolumeEntered(Collider& other) {
    if (!_targetLayer.empty() && other.object().layer == LayerNamed(_targetLayer)) _triggered = true;
    // _shouldPlay is cleared only when the contact counts, so other contacts leave the request
    // waiting.
    if (_triggered && std::exchange(_shouldPlay, false)) PlayParticles();
}

void FxTrigger::PlayParticles() {
    if (_triggered) {
        _particle->Play();
    } else {
        _shouldPlay = true;
    }
}

}  // namespace karn
