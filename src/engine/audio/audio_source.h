#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace karn {

/// Plays one clip of its own and any number of one-shots over it, in real time and the same from everywhere.
/// It plays only while it is live: switching it off or deactivating its object stops everything.
class AudioSource : public Component {
public:
    /// One playing of a clip.
    struct Voice {
        uint64_t id = 0;  // never used twice in a run
        Ref<AudioClip> clip;
        bool oneShot = false;
        float gain = 1;
        double time = 0;  // seconds into the clip
        bool paused = false;
    };

    Ref<AudioClip> clip;
    bool loop = false;  // never applies to one-shots
    float volume = 1;
    std::string group;  // the mixer level that it follows, if any

    /// Plays `clip` from its start, in place of what the last `Play` began.
    void Play();
    void PlayOneShot(AudioClip& shot, float gain = 1);
    /// Holds what is sounding now. Whatever is started afterwards plays.
    void Pause();
    void Resume();
    /// Ends the one-shots too.
    void Stop();
    /// Something is sounding, and not paused.
    bool isPlaying() const;

    const std::vector<Voice>& voices() const { return _voices; }
    bool Loops(const Voice& voice) const { return loop && !voice.oneShot; }
    /// How loud the voice is in the mix.
    float Gain(const Voice& voice) const;

    void Describe(Fields& fields) override;
    void OnDisabled() override { Stop(); }

private:
    friend class Mixer;

    void Start(Voice voice);
    void Advance(float seconds);

    std::vector<Voice> _voices;
};

}  // namespace karn
