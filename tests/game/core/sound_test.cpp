/*
 * Checks what SoundManager plays, and that the names used in the game's code and levels have
 * sounds to go with them. The fixture plays a Lake level with a music trigger at x = 8, and the
 * first two tests listen through Music and the state of the sources. The last two read src/game
 * and content/levels from the source tree, so a wrong name is found without playing the place that
 * uses it.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/value.h"
#include "engine/system/storage.h"
#include "game/core/sound/sound_manager.h"
#include "support/game_test.h"

namespace karn {
namespace {

class Sound : public GameTest {
protected:
    void SetUp() override {
        PlayLevel(R"({"envType": "Lake", "entrance": {"template": "exits/entrance"},
            "objects": [{"template": "kit/floor", "position": [4, 0, 0]}, {"template": "kit/floor", "position": [8, 0, 0]}],
            "musicTriggers": [{"template": "triggers/music", "position": [8, 0, 0], "musicName": "garden", "layerId": 1}]})");
        Drive("wait 4");
    }

    static SoundManager& sound() { return SoundManager::Instance(); }

    /// The music clips that can be heard.
    static std::vector<std::string> Music() {
        std::vector<std::string> heard;
        for (const auto* bank : {&sound().musicSourceA, &sound().musicSourceB}) {
            for (const Ref<AudioSource>& source : *bank) {
                // A source may run at zero gain, so playing alone does not mean heard. isPlaying
                // is asked first, so a voice is read only from a source that plays.
                if (source->isPlaying() && source->Gain(source->voices()[0]) > 0)
                    heard.emplace_back(source->clip->name());
            }
        }
        return heard;
    }
};

TEST_F(Sound, MusicCrossFadesPausesAndStops) {
    using testing::SizeIs;
    EXPECT_THAT(Music(), SizeIs(0));
    Drive("walk 8 0 \n wait 2");
    // The trigger at x = 8 has started its song, which is heard as two clips at once.
    EXPECT_THAT(Music(), SizeIs(2));

    sound().PlayMusicClip("lake", {.dur = 2});
    RunSeconds(1);
    // Halfway through a fade of two seconds the two old clips still sound beside the new one.
    EXPECT_THAT(Music(), SizeIs(3));
    RunSeconds(1.1f);
    sound().PlayMusicClip("no such song", {});
    // After 2.1 seconds only the new song is left, and the request for an unknown one does not
    // disturb it.
    EXPECT_THAT(Music(), testing::ElementsAre("lake"));
    EXPECT_TRUE(Logged("Music not found: no such song"));

    sound().Pause();
    EXPECT_FALSE(sound().IsMusicPlaying());
    // Pause holds the music only; the ambience goes on.
    EXPECT_TRUE(sound().ambientSourceA->isPlaying());
    sound().Resume();
    sound().StopMusic(1);
    // The stop fades for one second, so the music still counts as playing right after the call.
    EXPECT_TRUE(sound().IsMusicPlaying());
    RunSeconds(1.1f);
    EXPECT_FALSE(sound().IsMusicPlaying());
}

TEST_F(Sound, AMachineClipStartsOnceAFrameAndNothingStartsWhileSoundIsOff) {
    AudioSource& source = NewObject("machine").Add<AudioSource>();
    const auto play = [&] { sound().PlayMachineSound("machine_move_rotate", source); };
    play();
    play();
    // The second call in the same frame is dropped. In the next frame a call adds a second voice,
    // although the first may still sound.
    EXPECT_EQ(source.voices().size(), 1);
    RunFrames(1);
    play();
    EXPECT_EQ(source.voices().size(), 2);

    source.Stop();
    // Moves on to a new frame, so that the rule of one start a frame cannot be what keeps the next
    // call silent.
    RunFrames(1);
    sound().SoundOff();
    play();
    EXPECT_FALSE(sound().ambientSourceA->isPlaying());
    sound().SoundOn();
    EXPECT_TRUE(sound().ambientSourceA->isPlaying());
    // A sound asked for while sound was off is lost and does not start later, whereas the ambience
    // comes back.
    EXPECT_FALSE(source.isPlaying());
}

// The game stays silent on a name without a clip, so only this test can tell.
TEST_F(Sound, EveryNameThatTheCodePlaysHasAClipInItsCategory) {
    std::map<std::string, std::set<std::string>> known;
    const SoundManager& s = sound();
    // The keys are what follows Play in a method's name, so a match in the code leads straight to
    // its clips. Trees and elevators share one list.
    for (const auto& [call, clips] :
         std::map<std::string, SoundManager::Clips>{{"PlayerSound", s.playerElements},
                                                    {"UISound", s.uiElements},
                                                    {"StorySound", s.storyElements},
                                                    {"EnvSound", s.envElements},
                                                    {"MachineSound", s.machineElements},
                                                    {"ElevatorSound", s.elevatorElements},
                                                    {"TreesSound", s.elevatorElements},
                                                    {"GodSound", s.godElements}}) {
        for (const Ref<AudioClip>& clip : clips) known[call].emplace(clip->name());
    }
    for (const SoundManager::MusicClip& track : s.musicClips) known["MusicClip"].insert(track.name);

    // The first group is the kind of sound, the second everything up to the semicolon, also over
    // several lines. PlayUISound("x", y); gives UISound and both arguments.
    const std::regex call(R"(Play(\w*Sound|MusicClip)\(([^;]*);)");
    const std::regex literal("\"([^\"]*)\"");
    int names = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(KARN_SOURCE_DIR "/src/game")) {
        const std::string code = ReadWholeFile(file.path()).value_or("");
        // Machines and exits each have a shorthand, PlaySound.
        known["Sound"] =
            known[Contains(file.path().string(), "/machines/") ? "MachineSound" : "ElevatorSound"];
        for (std::sregex_iterator found(code.begin(), code.end(), call), end; found != end; ++found) {
            // A kind that is not in the map gets an empty set here, and the loop below then skips
            // its names.
            const std::set<std::string>& library = known[(*found)[1]];
            const std::string arguments = (*found)[2];
            for (std::sregex_iterator name(arguments.begin(), arguments.end(), literal);
                 name != end && !library.empty(); ++name, ++names) {
                // A piece that is joined to others at run time begins or ends with an underscore.
                const std::string wanted = (*name)[1];
                const bool isPiece = wanted.empty() || wanted.starts_with('_') || wanted.ends_with('_');
                EXPECT_TRUE(std::any_of(library.begin(), library.end(),
                                        [&](const std::string& clip) {
                                            // A piece need only occur within some clip, as
                                            // "machine_move_" does in machine_move_rotate; a whole
                                            // name must match exactly.
                                            return isPiece ? Contains(clip, wanted) : clip == wanted;
                                        }))
                    << wanted << " in " << file.path();
            }
        }
    }
    // Without a lower bound the test would pass even if the patterns or the folder matched
    // nothing.
    EXPECT_GT(names, 60);
}

// A level whose environment has no bed of its own would have the first one, the mine's drone.
TEST_F(Sound, EveryLevelHasTheAmbienceOfItsOwnEnvironment) {
    std::set<std::string_view> beds;
    for (const SoundManager::AudioClipSet& set : sound().ambientClips) beds.insert(EnumName(set.envType));
    int levels = 0;
    for (const auto& file : std::filesystem::directory_iterator(KARN_SOURCE_DIR "/content/levels")) {
        const std::string name = file.path().filename();
        const std::string text = ReadWholeFile(file.path()).value_or("");
        const Value level = ParseJson(text, name);
        const Value* envType = level.Find("envType");
        // Stops the test here, because the next check reads through the pointer.
        ASSERT_NE(envType, nullptr) << name;
        EXPECT_TRUE(beds.contains(envType->text)) << name << " is of " << envType->text;
        ++levels;
    }
    // Guards against passing on a folder in which few or no levels were found.
    EXPECT_GT(levels, 20);
}

}  // namespace
}  // namespace karn
