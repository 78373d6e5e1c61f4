/*
 * Fades the level of each group and moves the voices of the listed sources along. A snapshot only
 * sets the faders; `Advance` does the moving, and sources read the result through `Level`.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace karn {

void MixerSnapshot::Describe(Fields& fields) {
    fields("name", name);
    fields("levels", levels);
}

void MixerSnapshot::TransitionTo(float duration) const {
    for (const auto& [group, level] : levels) {
        // A group met for the first time gets a new fader here, so it fades from 1.
        Mixer::Fader& fader = Service<Mixer>()._faders[group];
        fader = {duration > 0 ? fader.level : level, level, duration};
    }
}

float Mixer::Level(const std::string& group) const {
    const auto fader = _faders.find(group);
    return fader == _faders.end() ? 1 : fader->second.level;
}

void Mixer::Advance(float realSeconds) {
    for (auto& [group, fader] : _faders) {
        // Also true when no time is left, which keeps the division below from dividing by zero.
        const bool arrives = realSeconds >= fader.secondsLeft;
        // Taking a share of the time left gives a straight line: from 0 to 1 with 2 s left, steps
        // of 0.5 s give 0.25, then 0.5.
        fader.level =
            arrives ? fader.target : Lerp(fader.level, fader.target, realSeconds / fader.secondsLeft);
        fader.secondsLeft = arrives ? 0 : fader.secondsLeft - realSeconds;
    }
    std::erase_if(_sources,
                  [](const Ref<AudioSource>& source) { return !source || source->voices().empty(); });
    for (const Ref<AudioSource>& source : _sources) source->Advance(realSeconds);
}

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace karn
