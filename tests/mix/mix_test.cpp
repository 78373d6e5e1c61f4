// Plays each level's walkthrough with the sound recorded, and measures what a player would hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "mix/loudness.h"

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

/// The level's walkthrough as the speakers get it; `options` may pick the kinds of sound recorded.
Recording Played(const std::string& level, const std::string& options = "") {
    const std::string file = testing::TempDir() + "/karn-mix-" + level + ".wav";
    const std::string play = std::string("'") + KARN_DRIVE + "' --lazy --quiet --level " + level + " " +
                             options + " --record '" + file + "' '" + KARN_WALKTHROUGHS + "/" + level +
                             ".walk'";
    EXPECT_EQ(std::system(play.c_str()), 0) << play;
    Recording recording = ReadWav(file);
    std::filesystem::remove(file);
    return recording;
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
    const auto median = under.begin() + static_cast<std::ptrdiff_t>((under.size() - 1) / 2);
    std::nth_element(under.begin(), median, under.end());
    EXPECT_LE(*median, kMostUnderTheMusic) << "dB under the music, the median over the beats";
}

// The collapse at the end of the first level, and the god's hands and eye in the last that is played.
INSTANTIATE_TEST_SUITE_P(Walkthrough, BeatsTest, testing::Values("level_01_01", "level_06_01"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace karn
