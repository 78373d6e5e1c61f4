#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "baked_clips.h"
#include "support/engine_test.h"

namespace karn {
namespace {

// A click is over within a few ms. What follows it shows what the clip itself does at its start: a sound that
// begins sharply is about as loud there as in its first ms, and one that begins softly is quieter still.
constexpr double kClickSeconds = 0.003;
constexpr double kAfterFrom = 0.006;  // seconds
constexpr double kAfterTo = 0.040;    // seconds
// A sharp step or drip stands under 10 dB over them; a click ahead of a quiet start, over 20 dB.
constexpr double kMostStart = 20;    // dB
constexpr double kSilence = -80;     // dBFS: a quieter stretch after the start counts as this loud
constexpr float kSecondsRead = 0.1;  // of each clip

/// Of all channels, between two times in seconds.
double Rms(const Recording& sound, double from, double to) {
    const auto sample = [&](double seconds) {
        return std::min(static_cast<size_t>(std::lround(seconds * sound.rate) * sound.channels),
                        sound.samples.size());
    };
    const size_t first = sample(from);
    const size_t last = sample(to);
    double energy = 0;
    for (size_t i = first; i < last; ++i) energy += std::pow(sound.samples[i], 2);
    return last > first ? std::sqrt(energy / static_cast<double>(last - first)) : 0;
}

double Decibels(double level) {
    return 20 * std::log10(std::max(level, std::pow(10, kSilence / 20)));
}

/// How far the clip's first few ms stand over the ms after them, in dB.
double Start(const Recording& sound) {
    return Decibels(Rms(sound, 0, kClickSeconds)) - Decibels(Rms(sound, kAfterFrom, kAfterTo));
}

class ClipStartTest : public EngineTest {};

TEST_F(ClipStartTest, NoClipStartsWithAClick) {
    double worst = -std::numeric_limits<double>::infinity();
    std::string worstClip;
    std::string clicking;
    for (const Recipe& recipe : Recipes()) {
        const double start = Start(Decoded(Load<AudioClip>(recipe.clip), kSecondsRead));
        if (start > kMostStart) clicking += " " + recipe.clip;
        if (start > worst) {
            worst = start;
            worstClip = recipe.clip;
        }
    }
    EXPECT_LE(worst, kMostStart) << "the worst, " << worstClip << ", starts " << worst
                                 << " dB over the ms after it; all that click:" << clicking;
}

TEST_F(ClipStartTest, AClickAheadOfAQuietStartIsHeard) {
    // The collapse's rumble sets in after half a second of silence.
    Recording sound = Decoded(Load<AudioClip>("story/rocks_earthquake"), kSecondsRead);
    ASSERT_LE(Start(sound), kMostStart);
    // A burst such as a filter rings a step into: a few ms at 800 Hz, from -20 dBFS, dying away.
    for (int i = 0; i < static_cast<int>(kAfterFrom * sound.rate); ++i) {
        const double t = static_cast<double>(i) / sound.rate;
        sound.samples[static_cast<size_t>(i * sound.channels)] +=
            static_cast<float>(0.1 * std::exp(-t / 0.001) * std::sin(2 * std::numbers::pi * 800 * t));
    }
    EXPECT_GT(Start(sound), kMostStart);
}

}  // namespace
}  // namespace karn
