#include <cmath>
#include <numbers>

#include "baked_clips.h"
#include "mix/loudness.h"
#include "support/engine_test.h"

namespace karn {
namespace {

// A phone's speaker plays little under 450 Hz; a high-pass there, of the second order, hears about as it
// does.
constexpr double kPhoneSpeakerFrom = 450;  // Hz
constexpr double kMostLossOnAPhone = 6;    // dB of loudness

/// How much quieter the sound is through a phone's speaker.
double LossOnAPhone(const Recording& sound) {
    const Recording heard = Filtered(sound, HighPass(sound.rate, kPhoneSpeakerFrom));
    return Measure(sound).integrated - Measure(heard).integrated;
}

class LowSoundsTest : public EngineTest {};

TEST_F(LowSoundsTest, KeepEnoughOvertonesToBeHeardOnAPhone) {
    int low = 0;
    for (const Recipe& recipe : Recipes()) {
        if (!recipe.harmonics) continue;
        ++low;
        const double loss = LossOnAPhone(Decoded(Load<AudioClip>(recipe.clip)));
        EXPECT_LE(loss, kMostLossOnAPhone) << recipe.clip << " loses " << loss << " dB";
    }
    EXPECT_GE(low, 10) << "the lifts', the god's and the earthquake's sounds";
}

TEST_F(LowSoundsTest, ABareLowToneIsLostOnAPhone) {
    Recording hum{44100, 1, {}};
    for (int i = 0; i < 2 * hum.rate; ++i)
        hum.samples.push_back(0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * 80 * i / hum.rate)));
    EXPECT_GT(LossOnAPhone(hum), kMostLossOnAPhone);
}

}  // namespace
}  // namespace karn
