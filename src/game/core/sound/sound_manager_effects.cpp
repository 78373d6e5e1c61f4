// Effects and ambience.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "game/control/camera/game_camera.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"

namespace karn {
namespace {

using ClipSets = std::vector<SoundManager::AudioClipSet>;

/// The clips for an environment; when it has none, those of the first set or none at all.
SoundManager::Clips ClipsFor(const ClipSets& sets, EnvType envType, bool fallBack = true) {
    // The first set that matches wins, even if its clips are empty; the fallback is only for an
    // environment without a set.
    for (const SoundManager::AudioClipSet& set : sets) {
        if (set.envType == envType) return set.clips;
    }
    return fallBack && !sets.empty() ? sets.front().clips : SoundManager::Clips{};
}

EnvType CurEnvType() {
    return LevelManager::Instance().CurEnvType();
}

}  // namespace

void SoundManager::PlayClipFromSource(AudioSource& src, Ref<AudioClip> clip, bool oneShot, bool overwrite,
                                      float volume) {
    src.volume = volume;
    // A loop, or a clip that overwrites, takes the source over. Other one-shots go through
    // PlayOneShot and leave the source's own clip in place, unless the same clip is already in
    // this frame's list.
    if (overwrite || !oneShot) {
        src.loop = !oneShot;
        src.Stop();
        src.clip = clip;
        src.Play();
    } else if (std::find(_playOnceClips.begin(), _playOnceClips.end(), clip) == _playOnceClips.end()) {
        src.PlayOneShot(*clip);
    }
    // Reached even when the clip was held back, so the source is listed and has its new volume
    // either way.
    Remember(src);
}

// While the sound is off it returns before the stop, so the source is left untouched. The clip is
// returned when it was found, even if PlayClipFromSource held it back as a repeat.
Ref<AudioClip> SoundManager::PlayNamed(const Clips& library, std::string_view name, Ref<AudioSource> source,
                                       SoundManner manner) {
    if (_disabled || !source) return nullptr;
    // Comes before the search, so that an empty or unknown name still silences the source.
    if (manner.stop) source->Stop();
    const auto clip = std::find_if(library.begin(), library.end(),
                                   [name](const Ref<AudioClip>& c) { return c->name() == name; });
    if (clip == library.end()) return nullptr;
    PlayClipFromSource(*source, *clip, manner.oneShot, /*overwrite=*/false, defaultSFXVolume);
    return *clip;
}

void SoundManager::PlayRandom(const Clips& clips, Ref<AudioSource> source) {
    // An empty set has to leave here, as there is no index to draw from it.
    if (_disabled || clips.empty()) return;
    PlayClipFromSource(*source, clips[static_cast<size_t>(RandomInt(0, static_cast<int>(clips.size())))],
                       true, /*overwrite=*/false, defaultSFXVolume);
}

void SoundManager::PlayPlayerSound(std::string_view name) {
    PlayNamed(playerElements, name, playerSource, {});
}

void SoundManager::PlayPlayerSound(int i) {
    // Unlike an unknown name, an index out of range throws, though only while the sound is on.
    if (!_disabled)
        PlayClipFromSource(*playerSource, playerElements.at(static_cast<size_t>(i)), true,
                           /*overwrite=*/false, defaultSFXVolume);
}

void SoundManager::PlayUISound(std::string_view name) {
    // Interface sounds share the player's source, so LevelReset stops that source for them too.
    PlayNamed(uiElements, name, playerSource, {});
}

void SoundManager::PlayStorySound(Ref<AudioSource> source, std::string_view name) {
    PlayNamed(storyElements, name, source, {});
}

void SoundManager::PlayEnvSound(std::string_view name, Ref<AudioSource> asrc, SoundManner manner) {
    PlayNamed(envElements, name, asrc, manner);
}

void SoundManager::PlayMachineSound(std::string_view name, Ref<AudioSource> asrc, SoundManner manner) {
    // The clip is listed after it has played: the first call in a frame gets through and later
    // ones find it, until LateTick clears the list. Loops do not consult the list. A null from
    // PlayNamed may be added too.
    if (!LevelManager::Instance().levelLoading)
        _playOnceClips.push_back(PlayNamed(machineElements, name, asrc, manner));
}

void SoundManager::PlayElevatorSound(Ref<AudioSource> src, std::string_view name, bool oneShot) {
    // A second call for the same one-shot in a frame still stops its source, but does not start
    // the clip again.
    _playOnceClips.push_back(PlayNamed(elevatorElements, name, src, {.oneShot = oneShot, .stop = true}));
}

void SoundManager::PlayGodSound(std::string_view name, bool oneShot, bool onlyOneClip) {
    const Ref<AudioClip> played = PlayNamed(godElements, name, godSource, {.oneShot = oneShot, .stop = true});
    // The flag decides only whether this clip blocks later one-shots in the frame. A clip that is
    // already listed is held back in either case.
    if (onlyOneClip) _playOnceClips.push_back(played);
}

void SoundManager::PlayTreesSound(std::string_view name, bool oneShot, int sourceIndex) {
    // An index without a source is ignored, so levels may have fewer tree sources. The clips come
    // from the elevator's library.
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(treesSources.size())) return;
    PlayNamed(elevatorElements, name, treesSources[static_cast<size_t>(sourceIndex)],
              {.oneShot = oneShot, .stop = true});
}

void SoundManager::PlayRandomPlayerStep() {
    PlayRandom(ClipsFor(playerSteps, CurEnvType()), playerSource);
}

void SoundManager::PlayPlayerFloorSound() {
    // Asks for the WorldB floors whatever the current environment is.
    PlayRandom(ClipsFor(playerFloors, EnvType::WorldB), playerSource);
}

void SoundManager::PlayPlayerCrystalSound(bool isColored) {
    PlayRandom((isColored ? playerColoredCrystals : playerRedCrystals).clips, playerSource);
}

void SoundManager::PlayRandomDirtElement() {
    PlayRandom(dirtElements, ambientSourceA);
}

void SoundManager::SetLevelAmbientClips(int id) {
    if (_disabled) return;
    // The level's own loop is the second one in the first power wall level, and the first one
    // elsewhere.
    if (id == -1) id = GameCamera::Instance().IsFirstPowerWallLevel() ? 1 : 0;
    // The environment needs a loop at this index, or at() throws. It plays at full volume, not at
    // the default for effects.
    PlayClipFromSource(*ambientSourceA, ClipsFor(ambientClips, CurEnvType()).at(static_cast<size_t>(id)),
                       false, /*overwrite=*/false, 1);
}

void SoundManager::PlayAmbientClip(int i, float dur) {
    PlaySnapshot(ambientMixerSnapshots, i == -1 ? "None" : i == 0 ? "AmbientA" : "magic", dur);
}

void SoundManager::PlayDefaultAmb(float dur) {
    SetLevelAmbientClips(-1);
    PlayAmbientClip(0, dur);
}

void SoundManager::Tick() {
    // The first wait is the initial 2 seconds; after that each is drawn anew between 3 and 10. The
    // counter also runs while the sound is off, when PlayRandom does nothing.
    if (_timeCounter > _randomTime) {
        _randomTime = RandomFloat(3, 10);
        _timeCounter = 0;
        // Without the fallback, an environment that has no elements of its own stays quiet instead
        // of borrowing those of the first set.
        PlayRandom(ClipsFor(ambientElements, CurEnvType(), /*fallBack=*/false), ambientSourceA);
    }
    _timeCounter += Time().delta;
}

}  // namespace karn
