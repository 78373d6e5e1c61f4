#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace karn {

class ParticleSystem;

/// Plays particles once it has both been asked to and been reached, in either order. It answers the messages
/// "PlayParticles" and "ResetTriggered".
class FxTrigger : public Behaviour {
public:
    Ref<ParticleSystem> _particle;
    std::string _targetLayer;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    void PlayParticles();
    void ResetTriggered() { _shouldPlay = _triggered = false; }

private:
    void OnVolumeEntered(Collider& other) override;

    bool _shouldPlay = false;
    bool _triggered = false;
};

}  // namespace karn
