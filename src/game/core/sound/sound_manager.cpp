/*
 * Names the sound manager's fields for the content, and holds back or stops its sources as the
 * game pauses, resets or mutes. Pause, Resume and KillAll work through _playingSources, which
 * Remember fills. SoundOff and SoundOn set the _disabled flag and act on the ambient and music
 * sources directly. While the flag is set, Pause and Resume do nothing.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "game/core/level/level_manager.h"

namespace karn {
namespace {

// Length of the fade into the paused mix and out of it.
constexpr float kPauseFade = 0.7f;

}  // namespace

void SoundManager::AudioClipSet::Describe(Fields& fields) {
    fields("envType", envType);
    fields("clips", clips);
}

void SoundManager::MusicClip::Describe(Fields& fields) {
    fields("name", name);
    fields("clips", clips);
}

void SoundManager::Describe(Fields& fields) {
    fields("defaultSFXVolume", defaultSFXVolume);
    fields("defaultMusicVolume", defaultMusicVolume);
    fields("ambientMixerSnapshots", ambientMixerSnapshots);
    fields("ambientSourceA", ambientSourceA);
    fields("treesSources", treesSources);
    fields("ambientClips", ambientClips);
    fields("ambientElements", ambientElements);
    fields("dirtElements", dirtElements);
    fields("envElements", envElements);
    fields("playerSource", playerSource);
    fields("playerSteps", playerSteps);
    fields("playerElements", playerElements);
    fields("playerFloors", playerFloors);
    fields("playerRedCrystals", playerRedCrystals);
    fields("playerColoredCrystals", playerColoredCrystals);
    fields("godSource", godSource);
    fields("godElements", godElements);
    fields("machineElements", machineElements);
    fields("elevatorElements", elevatorElements);
    fields("storyElements", storyElements);
    fields("uiElements", uiElements);
    fields("musicMixerSnapshots", musicMixerSnapshots);
    fields("musicSourceA", musicSourceA);
    fields("musicSourceB", musicSourceB);
    fields("musicClips", musicClips);
}

void SoundManager::OnStarted() {
    if (LevelManager::Instance().CurChapterId() != -1) PlayDefaultAmb(6);
}

void SoundManager::Remember(AudioSource& source) {
    // Drops the source itself along with references that have become empty. Each source is thus
    // listed once, at the end, and the list does not grow with dead ones.
    std::erase_if(_playingSources,
                  [&source](const Ref<AudioSource>& known) { return !known || known == source; });
    _playingSources.emplace_back(source);
}

void SoundManager::Pause() {
    if (_disabled) return;
    PlaySnapshot(ambientMixerSnapshots, "paused", kPauseFade);
    for (const Ref<AudioSource>& source : _playingSources) {
        // The ambient source is not paused; it is left to the "paused" snapshot of the mixer.
        if (source && source != ambientSourceA) source->Pause();
    }
}

void SoundManager::Resume() {
    if (_disabled) return;
    // Fades to the normal mix, whichever one was active before the pause.
    PlayAmbientClip(0, kPauseFade);
    for (const Ref<AudioSource>& source : _playingSources) {
        if (source) source->Resume();
    }
}

void SoundManager::LevelReset() {
    // The player's source must be set; the god's may be missing.
    playerSource->Stop();
    if (godSource) godSource->Stop();
}

void SoundManager::KillAll() {
    // The list is emptied before the first Stop, so a later Resume does not reach these sources
    // unless they have played again.
    for (const Ref<AudioSource>& source : std::exchange(_playingSources, {})) {
        if (source) source->Stop();
    }
}

void SoundManager::SoundOff() {
    // The flag keeps new effects from starting. The ambience and music are paused rather than
    // stopped, so that SoundOn can resume them.
    _disabled = true;
    ambientSourceA->Pause();
    for (const Ref<AudioSource>& source : MusicSources()) source->Pause();
}

void SoundManager::SoundOn() {
    _disabled = false;
    ambientSourceA->Resume();
    for (const Ref<AudioSource>& source : MusicSources()) source->Resume();
}

}  // namespace karn
