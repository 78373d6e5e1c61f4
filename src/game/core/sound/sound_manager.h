#pragma once

#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "game/core/state_machine.h"

namespace karn {

class AudioClip;
class AudioSource;

/// How an effect is played on its source.
struct SoundManner {
    bool oneShot = true;  // otherwise it loops
    bool stop = false;    // silences the source first
};

struct MusicOptions {
    bool oneShot = false;
    float dur = 0;          // seconds of the cross-fade
    int id = 0;             // which layer mix
    bool isGlobal = false;  // plays on through a level load
    bool clear = true;      // otherwise every layer of both banks is heard
};

/// The one place that plays sound: effects by category and clip name, the environment's ambience, and music
/// on two banks that cross-fade. A name without a clip plays nothing, and so does everything while the
/// sound is switched off.
class SoundManager : public Behaviour, public Single<SoundManager> {
public:
    using Clips = std::vector<Ref<AudioClip>>;
    using Sources = std::vector<Ref<AudioSource>>;

    struct AudioClipSet {
        EnvType envType = EnvType::Mine;
        Clips clips;

        void Describe(Fields& fields);
    };

    struct MusicClip {
        std::string name;
        Clips clips;  // one for each layer

        void Describe(Fields& fields);
    };

    float defaultSFXVolume = 0.4f;
    float defaultMusicVolume = 1;

    std::vector<MixerSnapshot> ambientMixerSnapshots;
    Ref<AudioSource> ambientSourceA;
    Sources treesSources;
    std::vector<AudioClipSet> ambientClips, ambientElements;
    Clips dirtElements, envElements;

    Ref<AudioSource> playerSource;
    std::vector<AudioClipSet> playerSteps, playerFloors;
    Clips playerElements;
    AudioClipSet playerRedCrystals, playerColoredCrystals;

    Ref<AudioSource> godSource;
    Clips godElements, machineElements, elevatorElements, storyElements, uiElements;

    std::vector<MixerSnapshot> musicMixerSnapshots;
    Sources musicSourceA, musicSourceB;
    std::vector<MusicClip> musicClips;

    void Describe(Fields& fields) override;

    // ---- Effects

    void PlayPlayerSound(std::string_view name);
    void PlayPlayerSound(int i);
    void PlayUISound(std::string_view name);
    void PlayStorySound(std::string_view name) { PlayStorySound(playerSource, name); }
    void PlayStorySound(Ref<AudioSource> source, std::string_view name);
    void PlayEnvSound(std::string_view name, Ref<AudioSource> asrc, SoundManner manner = {});
    /// Silent while a level loads; a clip starts once a frame, however many machines ask for it.
    void PlayMachineSound(std::string_view name, Ref<AudioSource> asrc, SoundManner manner = {});
    /// These three silence their source first, so an empty name just stops it.
    void PlayElevatorSound(Ref<AudioSource> src, std::string_view name, bool oneShot = true);
    void PlayGodSound(std::string_view name, bool oneShot = true, bool onlyOneClip = false);
    void PlayTreesSound(std::string_view name, bool oneShot, int sourceIndex);

    void PlayRandomPlayerStep();
    void PlayPlayerFloorSound();
    void PlayPlayerCrystalSound(bool isColored);
    void PlayRandomDirtElement();

    // ---- Ambience and music

    /// Starts loop `id` of the current environment; -1 picks the level's own.
    void SetLevelAmbientClips(int id);
    /// Moves the ambience mix to silence (-1), normal (0) or magic (any other).
    void PlayAmbientClip(int i, float dur);
    void PlayDefaultAmb(float dur);
    void PlaySnapshot(const std::vector<MixerSnapshot>& ss, std::string_view name, float dur) const;
    /// An empty name fades the music to silence.
    void PlayMusicClip(std::string_view name, MusicOptions options);
    void StopMusic(float dur);
    bool IsCurMusicGlobal() const { return _curMusicIsGlobal; }
    bool IsMusicPlaying() const;

    // ---- Game state

    void Pause();
    void Resume();
    void LevelReset();
    void KillAll();
    void SoundOff();
    void SoundOn();
    bool IsSoundOn() const { return !_disabled; }

private:
    void OnCreated() override { RegisterInstance(); }
    void OnStarted() override;
    void Tick() override;
    void LateTick() override { _playOnceClips.clear(); }

    /// The clip that played, if any.
    Ref<AudioClip> PlayNamed(const Clips& library, std::string_view name, Ref<AudioSource> source,
                             SoundManner manner);
    void PlayRandom(const Clips& clips, Ref<AudioSource> source);
    void PlayClipFromSource(AudioSource& src, Ref<AudioClip> clip, bool oneShot, bool overwrite,
                            float volume);
    void Remember(AudioSource& source);
    Sources MusicSources() const;
    Routine StopMusicRoutine(float dur);

    float _randomTime = 2;  // seconds between random ambient elements
    float _timeCounter = 0;
    Sources _playingSources;
    bool _disabled = false;
    Clips _playOnceClips;  // already started this frame
    RoutineId _stopMusicRoutine;
    std::string _curMusicSnapshot;  // the current track's bank
    std::string _curMusicName;
    bool _curMusicIsGlobal = false;
};

}  // namespace karn
