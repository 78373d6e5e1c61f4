#include "backend/al/upsampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace karn {
namespace {

constexpr int kOldRate = 22050;  // Hz
constexpr double kTwoPi = 2 * std::numbers::pi;

/// A second of a tone at a whole number of Hz, which therefore loops.
std::vector<float> Tone(double hertz, int rate, double amplitude = 0.5) {
    std::vector<float> samples;
    for (int i = 0; i < rate; ++i)
        samples.push_back(static_cast<float>(amplitude * std::sin(kTwoPi * hertz * i / rate)));
    return samples;
}

/// The amplitude at `hertz` of one channel of a second of sound, in dB against full scale.
double Level(const std::vector<float>& samples, int channels, int channel, double hertz) {
    const int rate = static_cast<int>(samples.size()) / channels;
    std::complex<double> sum;
    for (int i = 0; i < rate; ++i)
        sum += static_cast<double>(samples[static_cast<size_t>(i * channels + channel)]) *
               std::polar(1.0, -kTwoPi * hertz * i / rate);
    return 20 * std::log10(2 * std::abs(sum) / rate + 1e-300);
}

TEST(UpsamplerTest, KeepsTheBandAndDropsItsMirrorImage) {
    // Each in one channel of a pair, with an octave under it in the other.
    for (const double hertz : {440.0, 5000.0, 9000.0, 9900.0}) {
        SCOPED_TRACE(hertz);
        const std::vector<float> left = Tone(hertz, kOldRate);
        const std::vector<float> right = Tone(hertz / 2, kOldRate);
        std::vector<float> pair;
        for (size_t i = 0; i < left.size(); ++i) pair.insert(pair.end(), {left[i], right[i]});

        const std::vector<float> upsampled = Upsampled(pair, 2);
        ASSERT_EQ(upsampled.size(), 2 * pair.size());
        for (const auto& [channel, tone] : {std::pair{0, hertz}, std::pair{1, hertz / 2}}) {
            const double level = Level(upsampled, 2, channel, tone);
            EXPECT_NEAR(level, 20 * std::log10(0.5), 0.05) << "channel " << channel;
            EXPECT_LT(Level(upsampled, 2, channel, kOldRate - tone), level - 80) << "channel " << channel;
        }
    }
}

TEST(UpsamplerTest, ALoopGoesRoundAndAOneShotEndsInSilence) {
    // A loop's join is as smooth as the rest of it: it meets the tone at the new rate everywhere.
    const std::vector<float> loop = Tone(1000, kOldRate);
    const std::vector<float> tone = Tone(1000, 2 * kOldRate);
    const std::vector<float> upsampled = Upsampled(loop, 1);
    ASSERT_EQ(upsampled.size(), tone.size());
    for (size_t i = 0; i < tone.size(); ++i) ASSERT_NEAR(upsampled[i], tone[i], 1e-3) << "sample " << i;

    // A step strikes at its first sample and dies away; nothing of its strike may come round to its end.
    std::vector<float> step = Tone(3000, kOldRate, 1);
    step.resize(kOldRate / 10);
    for (size_t i = 0; i < step.size(); ++i) step[i] *= static_cast<float>(std::exp(-0.01 * i));
    const std::vector<float> shot = Upsampled(step, 1);
    ASSERT_GE(shot.size(), 2 * step.size());
    float end = 0;
    for (size_t i = 2 * step.size() - 100; i < shot.size(); ++i) end = std::max(end, std::abs(shot[i]));
    EXPECT_LT(end, 1e-6);
}

}  // namespace
}  // namespace karn
