#include <cmath>
#include <limits>

#include "baked_clips.h"
#include "mix/spectrum.h"
#include "support/engine_test.h"

namespace karn {
namespace {

constexpr double kTopOctaveFrom = 11000;  // Hz: what a clip kept at 22,050 Hz cannot hold
// Measured against the octave under it, which a chime or a track fills: a sound's top octave commonly lies
// 15 to 25 dB under the one beneath, and at 22,050 Hz it is gone.
constexpr double kLeastTopOctave = -35;  // dB
constexpr float kSecondsHeard = 10;      // of each clip: enough to hear a track's instruments

/// The energy of the top octave against the octave under it, in dB.
double TopOctave(const Recording& sound) {
    const std::vector<double> shares = BandShares(
        sound,
        {{kTopOctaveFrom, std::numeric_limits<double>::infinity()}, {kTopOctaveFrom / 2, kTopOctaveFrom}});
    const double top = shares[0];
    const double under = shares[1];
    return top > 0 ? 10 * std::log10(top / under) : -std::numeric_limits<double>::infinity();
}

class TopOctaveTest : public EngineTest {};

TEST_F(TopOctaveTest, MusicAndTheBrightEffectsKeepTheirAir) {
    std::vector<std::string> bright{
        "elements/village_chime_1",    // glockenspiel
        "elements/village_chime_2",    //
        "player/crystal_lit_1",        // celesta
        "machine/machine_crystal_on",  //
        "story/crystal_pickup",        // celesta and glass
    };
    for (const Recipe& recipe : Recipes())
        if (recipe.clip.starts_with("music/")) bright.push_back(recipe.clip);
    EXPECT_GT(bright.size(), 15U);
    for (const std::string& name : bright) {
        const double top = TopOctave(Decoded(Load<AudioClip>(name), kSecondsHeard));
        EXPECT_GE(top, kLeastTopOctave) << name << ": its top octave lies " << -top << " dB under the next";
    }
}

TEST_F(TopOctaveTest, AChimeKeptAtHalfTheRateLosesIt) {
    const Recording chime = Decoded(Load<AudioClip>("elements/village_chime_1"));
    ASSERT_EQ(chime.channels, 1);
    ASSERT_GE(TopOctave(chime), kLeastTopOctave);
    Recording halved{chime.rate / 2, 1, {}};
    for (size_t i = 0; i + 1 < chime.samples.size(); i += 2)
        halved.samples.push_back((chime.samples[i] + chime.samples[i + 1]) / 2);
    EXPECT_LT(TopOctave(halved), kLeastTopOctave);
}

}  // namespace
}  // namespace karn
