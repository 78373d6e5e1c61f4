/*
 * Checks which voices an audio source keeps sounding and how loud the mixer makes them. Each test
 * starts the source, lets real time pass and then looks at its voices, its gain or the mixer's
 * levels.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/content/value.h"
#include "engine/system/clock.h"
#include "support/engine_test.h"

namespace karn {
namespace {

class AudioTest : public EngineTest {
protected:
    // With game time stopped, whatever still moves on must be following real time.
    AudioTest() { Time().scale = 0; }

    AudioSource& source =
        *Make(R"({"AudioSource": {"clip": "env/waterfall", "group": "a"}})").Get<AudioSource>();
    AudioClip& click = Load<AudioClip>("ui/menu_click_1");
};

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTimeUnlessItLoops) {
    source.Play();
    RunSeconds(source.clip->length() - 0.1f);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.Play();
    source.PlayOneShot(click);
    source.PlayOneShot(click);
    // Playing again restarts the source's own voice and adds none, so there is one looping voice
    // and two clicks. After two clip lengths the loop is left.
    source.Play();
    EXPECT_EQ(source.voices().size(), 3U);
    RunSeconds(2 * source.clip->length());
    EXPECT_EQ(source.voices().size(), 1U);

    source.object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PausingHoldsOnlyWhatWasSounding) {
    source.Play();
    RunSeconds(0.5f);
    source.Pause();
    // A click started after the pause still sounds and runs out, while the paused voice keeps its
    // place at 0.5 seconds.
    source.PlayOneShot(click);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(source.clip->length());
    EXPECT_FALSE(source.isPlaying());

    source.Resume();
    ASSERT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.voices()[0].time, 0.5, 0.02);
}

TEST_F(AudioTest, ASnapshotMovesItsOwnGroupsFromWhereTheyAre) {
    source.volume = 0.5f;
    source.Play();
    MixerSnapshot{"quiet", {{"a", 0}, {"b", 0}}}.TransitionTo(2);
    // Halfway through the fade the group is at 0.5, and the source's volume halves that again to
    // 0.25.
    RunSeconds(1);
    EXPECT_NEAR(source.Gain(source.voices()[0]), 0.25f, 0.01f);

    MixerSnapshot{"loud", {{"a", 1}}}.TransitionTo(1);
    // Group a goes from 0.5 halfway to 1. Group b is not in the new snapshot, so it carries on
    // with the old fade, 1.5 of its 2 seconds done.
    RunSeconds(0.5f);
    EXPECT_NEAR(Service<Mixer>().Level("a"), 0.75f, 0.02f);
    EXPECT_NEAR(Service<Mixer>().Level("b"), 0.25f, 0.02f);
}

}  // namespace
}  // namespace karn
