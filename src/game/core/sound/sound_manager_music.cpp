// Music. A new track goes to the idle bank; the change of mixer snapshot is the cross-fade.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/system/log.h"
#include "game/core/sound/sound_manager.h"

namespace karn {

void SoundManager::PlaySnapshot(const std::vector<MixerSnapshot>& ss, std::string_view name,
                                float dur) const {
    // A name that is not in the list does nothing and logs nothing.
    const auto snapshot =
        std::find_if(ss.begin(), ss.end(), [name](const MixerSnapshot& s) { return s.name == name; });
    if (!_disabled && snapshot != ss.end()) snapshot->TransitionTo(dur);
}

void SoundManager::PlayMusicClip(std::string_view name, MusicOptions options) {
    if (_disabled) return;
    // An empty name fades to "none" but leaves `_curMusicName` as it was. The same track asked for
    // afterwards is therefore not new: it stays on its bank, and layers that still play carry on.
    if (name.empty()) return PlaySnapshot(musicMixerSnapshots, "none", options.dur);
    const auto track = std::find_if(musicClips.begin(), musicClips.end(),
                                    [name](const MusicClip& m) { return m.name == name; });
    if (track == musicClips.end()) return LogWarning("Music not found: {}", name);

    const bool isNew = name != _curMusicName;
    // A new track takes the other bank, and the current one stays where it is. With "musicA"
    // current, a new name gives true != true, so bank B; the same name gives true != false, so
    // bank A. Before any track has played, a new name gives false != true, so bank A.
    const bool onBankA = (_curMusicSnapshot == "musicA") != isNew;
    const Sources& bank = onBankA ? musicSourceA : musicSourceB;
    // Layers pair up by index, and those without a partner are skipped.
    for (size_t layer = 0; layer < std::min(bank.size(), track->clips.size()); ++layer) {
        AudioSource& source = *bank[layer];
        if (isNew) {
            source.Stop();
            source.clip = track->clips[layer];
        }
        source.loop = !options.oneShot;
        // When the current track is asked for again, a playing layer takes the new loop setting
        // but is not restarted. A new track was stopped above, so its layers go on to Play.
        if (source.isPlaying()) continue;
        source.volume = defaultMusicVolume;
        source.Play();
        Remember(source);
    }

    _curMusicSnapshot = onBankA ? "musicA" : "musicB";
    _curMusicName = name;
    _curMusicIsGlobal = options.isGlobal;
    // With `clear` set on bank A, the snapshot's name is "musicA_" followed by the id.
    PlaySnapshot(musicMixerSnapshots, options.clear ? Format("{}_{}", _curMusicSnapshot, options.id) : "all",
                 options.dur);
}

void SoundManager::StopMusic(float dur) {
    if (!_disabled) RestartRoutine(_stopMusicRoutine, StopMusicRoutine(dur));
}

Routine SoundManager::StopMusicRoutine(float dur) {
    PlayMusicClip("", {.dur = dur});
    // The sources are stopped only after the fade has had its time, as stopping them first would
    // cut the sound off.
    co_await RealSeconds(dur);
    for (const Ref<AudioSource>& source : MusicSources()) source->Stop();
}

bool SoundManager::IsMusicPlaying() const {
    const Sources sources = MusicSources();
    return std::any_of(sources.begin(), sources.end(),
                       [](const Ref<AudioSource>& source) { return source->isPlaying(); });
}

SoundManager::Sources SoundManager::MusicSources() const {
    // This copies bank A, so appending B leaves the member unchanged.
    Sources all = musicSourceA;
    all.insert(all.end(), musicSourceB.begin(), musicSourceB.end());
    return all;
}

}  // namespace karn
