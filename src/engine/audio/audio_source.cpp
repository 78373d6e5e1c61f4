/*
 * Keeps a list of voices, one for each playing of a clip. `Play` and `PlayOneShot` both go through
 * `Start`, which also lists the source with the mixer; from then on the mixer calls `Advance` each
 * frame until the voices have run out.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/content/fields.h"
#include "engine/system/service.h"

namespace karn {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
    fields("group", group);
}

void AudioSource::Play() {
    // The old voice ends even when no clip is set; one-shots play on.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.oneShot; });
    if (clip) Start({.clip = clip});
}

void AudioSource::PlayOneShot(AudioClip& shot, float gain) {
    Start({.clip = shot, .oneShot = true, .gain = gain});
}

void AudioSource::Start(Voice voice) {
    // Not `IsLive`: a neighbour may play it from a hook that runs just before its own.
    if (!switchedOn() || !object().activeInScene()) return;
    Mixer& mixer = Service<Mixer>();
    voice.id = ++mixer._lastVoiceId;
    _voices.push_back(voice);
    // Listed once only, since a second entry would advance its voices twice a frame.
    if (std::find(mixer._sources.begin(), mixer._sources.end(), Ref(this)) == mixer._sources.end())
        mixer._sources.emplace_back(this);
}

void AudioSource::Pause() {
    for (Voice& voice : _voices) voice.paused = true;
}

void AudioSource::Resume() {
    for (Voice& voice : _voices) voice.paused = false;
}

void AudioSource::Stop() {
    _voices.clear();
}

bool AudioSource::isPlaying() const {
    return std::any_of(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.paused; });
}

float AudioSource::Gain(const Voice& voice) const {
    return Clamp01(volume) * voice.gain * Service<Mixer>().Level(group);
}

void AudioSource::Advance(float seconds) {
    for (Voice& voice : _voices) {
        if (!voice.paused) voice.time += seconds;
        // Carries the overshoot into the next round: 2.3 s into a 2 s clip becomes 0.3. A looping
        // voice thus stays below the length that ends the others.
        if (Loops(voice)) voice.time = std::fmod(voice.time, voice.clip->length());
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.time >= voice.clip->length(); });
}

}  // namespace karn
