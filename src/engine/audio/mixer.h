#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace karn {

class AudioSource;
class Fields;
class Registry;

/// A named state of the mix: the levels of some groups of sources.
struct MixerSnapshot {
    std::string name;
    std::map<std::string, float> levels;

    /// Moves the groups that it lists, and no others, from where they are now, in real time.
    void TransitionTo(float duration) const;

    void Describe(Fields& fields);
};

/// The service that keeps the groups' levels and moves every voice along. The backend mirrors it.
class Mixer {
public:
    /// 1 until a snapshot names the group.
    float Level(const std::string& group) const;
    /// Every source that has a voice, and perhaps some that just lost theirs or were destroyed.
    const std::vector<Ref<AudioSource>>& sources() const { return _sources; }

    /// At the start of each frame.
    void Advance(float realSeconds);

private:
    friend class AudioSource;
    friend struct MixerSnapshot;

    struct Fader {
        float level = 1;
        float target = 1;
        float secondsLeft = 0;
    };

    std::map<std::string, Fader> _faders;
    std::vector<Ref<AudioSource>> _sources;
    uint64_t _lastVoiceId = 0;
};

void RegisterAudio(Registry& registry);

}  // namespace karn
