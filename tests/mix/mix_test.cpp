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

class MixTest : public testing::TestWithParam<std::string> {};

TEST_P(MixTest, TheWalkthroughSoundsAtTheTargetLoudnessWithoutClipping) {
    const std::string level = GetParam();
    const std::string file = testing::TempDir() + "/karn-mix-" + level + ".wav";
    const std::string play = std::string("'") + KARN_DRIVE + "' --lazy --quiet --level " + level +
                             " --record '" + file + "' '" + KARN_WALKTHROUGHS + "/" + level + ".walk'";
    ASSERT_EQ(std::system(play.c_str()), 0) << play;
    const Recording mix = ReadWav(file);
    std::filesystem::remove(file);
    ASSERT_GT(mix.seconds(), 10);

    const Loudness loudness = Measure(mix);
    EXPECT_TRUE(loudness.integrated >= kTargetLoudness.first && loudness.integrated <= kTargetLoudness.second)
        << "it measures " << loudness.integrated << " LUFS";
    EXPECT_LE(loudness.truePeak, kHighestTruePeak) << "dBTP";
    EXPECT_EQ(loudness.clipped, 0U) << "samples at or over full scale";
}

INSTANTIATE_TEST_SUITE_P(Walkthrough, MixTest, testing::ValuesIn(Walkthroughs()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace karn
