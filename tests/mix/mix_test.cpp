// Plays each level's walkthrough with the sound recorded, and measures what a player would hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "mix/loudness.h"
#include "mix/ticks.h"

namespace karn {
namespace {

/// Integrated, in LUFS: what a phone's speaker wants, with a little room either way.
constexpr std::pair<double, double> kTargetLoudness{-18, -16};
constexpr double kHighestTruePeak = -1;  // dBTP: room for the lossy file and the phone's own resampling

std::vector<std::string> Walkthroughs() {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(KARN_WALKTHROUGHS)) {
        const std::string name = entry.path().stem();
        if (name.starts_with("level_") && entry.path().extension() == ".walk") levels.push_back(name);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

/// What the speakers get while karn-drive plays `script` with `options`; it fails the test when the run does.
Recording Record(const std::string& options, const std::string& script) {
    // Named after the test, as tests of one level may run side by side.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string file = testing::TempDir() + "/karn-mix-" + name + ".wav";
    const std::string play = std::string("'") + KARN_DRIVE + "' --lazy --quiet " + options + " --record '" +
                             file + "' '" + script + "'";
    EXPECT_EQ(std::system(play.c_str()), 0) << play;
    Recording mix = ReadWav(file);
    std::filesystem::remove(file);
    return mix;
}

/// The level's walkthrough as the speakers get it; `options` may pick the kinds of sound recorded.
Recording Played(const std::string& level, const std::string& options = "") {
    return Record("--level " + level + " " + options, KARN_WALKTHROUGHS "/" + level + ".walk");
}

class MixTest : public testing::TestWithParam<std::string> {};

TEST_P(MixTest, TheWalkthroughSoundsAtTheTargetLoudnessWithoutClipping) {
    const Recording mix = Played(GetParam());
    ASSERT_GT(mix.seconds(), 10);

    const Loudness loudness = Measure(mix);
    EXPECT_TRUE(loudness.integrated >= kTargetLoudness.first && loudness.integrated <= kTargetLoudness.second)
        << "it measures " << loudness.integrated << " LUFS";
    EXPECT_LE(loudness.truePeak, kHighestTruePeak) << "dBTP";
    EXPECT_EQ(loudness.clipped, 0U) << "samples at or over full scale";
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, MixTest, testing::ValuesIn(Walkthroughs()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

/// Some way through the game, from a level's arrival or from the first start.
struct Passage {
    std::string name;
    std::string level;   // none: from the start menu
    std::string script;  // that includes walkthroughs
};

void PrintTo(const Passage& passage, std::ostream* out) {
    *out << passage.name;
}

// At a level change the ambience changes clip and the music may start; the first passage also hides the game
// for a while, holds it in its menu, and switches the sound off and on there.
const Passage kPassages[]{
    {"FromTheStartIntoTheSecondChapter", "", R"(until screen start
press Start
press PlayButton
until level level_01_01
include level_01_01.walk
until control true
wait 1
hide 1.5
wait 1
press Pause
until screen settings
wait 1
press SoundOn
wait 1
press SoundOff
wait 1
press PlayButton
until screen play
wait 2
)"},
    {"IntoTheSecondAndThirdLevelsOfTheThirdChapter", "level_03_01", R"(include level_03_01.walk
include level_03_02.walk
wait 2
)"},
    {"IntoTheLastLevelOfTheThirdChapter", "level_03_04", "include level_03_04.walk\nwait 2\n"},
    {"IntoTheLastLevelOfTheFourthChapter", "level_04_04", "include level_04_04.walk\nwait 2\n"},
};

class TickTest : public testing::TestWithParam<Passage> {};

TEST_P(TickTest, NothingTicksAsSoundsStartStopPauseOrChangeClip) {
    const Passage& passage = GetParam();
    const std::string script = testing::TempDir() + "/karn-ticks-" + passage.name + ".walk";
    const std::string include = "include ";
    const std::string folder = KARN_WALKTHROUGHS "/";
    std::string text = passage.script;
    for (size_t at = text.find(include); at != std::string::npos; at = text.find(include, at)) {
        at += include.size();
        text.insert(at, folder);
    }
    std::ofstream(script) << text;
    const Recording mix = Record(passage.level.empty() ? "" : "--level " + passage.level, script);
    std::filesystem::remove(script);
    ASSERT_GT(mix.seconds(), 10);
    for (const Tick& tick : Ticks(mix)) {
        ADD_FAILURE() << "a step of " << tick.step << " at " << tick.seconds
                      << " s, where those about it are " << tick.around << " at the 95th percentile";
    }
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, TickTest, testing::ValuesIn(kPassages),
                         [](const testing::TestParamInfo<Passage>& info) { return info.param.name; });

/// dB: how far the story's beats (its own, the god's and the dirt's sounds) may sit under the music, in the
/// median over a level's beats, so that a collapse or the god is heard as an event and not under the tune.
constexpr double kMostUnderTheMusic = 5;

class BeatsTest : public testing::TestWithParam<std::string> {};

TEST_P(BeatsTest, TheStorysBeatsCarryOverTheMusic) {
    const Recording beats = Played(GetParam(), "--record-only story,god,dirt");
    const Recording music = Played(GetParam(), "--record-only music");
    std::vector<double> under;
    for (const Beat& beat : Beats(beats, music)) under.push_back(beat.under);
    ASSERT_GE(under.size(), 5U) << "beats while the music plays";
    EXPECT_LE(Percentile(under, 50), kMostUnderTheMusic) << "dB under the music, the median over the beats";
}

// The collapse at the end of the first level, and the god's hands and eye in the last that is played.
INSTANTIATE_TEST_SUITE_P(Walkthrough, BeatsTest, testing::Values("level_01_01", "level_06_01"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace karn
