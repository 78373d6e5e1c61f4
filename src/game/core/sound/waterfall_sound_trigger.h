#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class AudioSource;

/// Loops the sound of falling water from its start.
class WaterfallSoundTrigger : public Behaviour {
public:
    Ref<AudioSource> audioSource;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
};

}  // namespace karn
