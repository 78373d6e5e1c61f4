#include "backend/al/upsampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace karn {
namespace {

constexpr int kReach = 32;          // old samples on either side of each new one
constexpr double kWindowShape = 8;  // Kaiser's beta: the sharper the window, the deeper the rejection

/// The modified Bessel function of the first kind and order 0, by its series.
double BesselI0(double x) {
    double sum = 1;
    double term = 1;
    for (int k = 1; term > sum * 1e-12; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

/// What an old sample gives to a new one half way between two: `weights[k]` for either of the two that lie k
/// and a half old samples from it.
std::array<float, kReach> Weights() {
    std::array<double, kReach> sinc{};
    double sum = 0;
    for (int k = 0; k < kReach; ++k) {
        const double t = k + 0.5;
        const double edge = t / kReach;
        sinc[k] = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) *
                  BesselI0(kWindowShape * std::sqrt(1 - edge * edge)) / BesselI0(kWindowShape);
        sum += 2 * sinc[k];
    }
    std::array<float, kReach> weights{};
    // So that a steady level stays as it was.
    for (int k = 0; k < kReach; ++k) weights[k] = static_cast<float>(sinc[k] / sum);
    return weights;
}

}  // namespace

std::vector<float> Upsampled(std::span<const float> samples, int channels) {
    static const std::array<float, kReach> weights = Weights();
    const auto frames = static_cast<long>(samples.size()) / channels;
    if (frames == 0) return {};
    const bool goesRound = SoundsAtItsEnd(samples, channels, static_cast<size_t>(kReach));
    const long made = goesRound ? frames : frames + kReach;  // old frames that each begin a new pair
    std::vector<float> upsampled(static_cast<size_t>(2 * made * channels));

    // One channel, with what lies before and after it: frame i at kReach + i.
    std::vector<float> line(static_cast<size_t>(kReach + made + kReach));
    for (int channel = 0; channel < channels; ++channel) {
        for (long i = -kReach; i < made + kReach; ++i) {
            const long frame = goesRound ? (i % frames + frames) % frames : i;
            line[static_cast<size_t>(kReach + i)] =
                frame >= 0 && frame < frames ? samples[static_cast<size_t>(frame * channels + channel)] : 0;
        }
        for (long i = 0; i < made; ++i) {
            const auto here = static_cast<size_t>(kReach + i);
            float between = 0;
            for (size_t k = 0; k < kReach; ++k) between += weights[k] * (line[here - k] + line[here + 1 + k]);
            upsampled[static_cast<size_t>(2 * i * channels + channel)] = line[here];
            upsampled[static_cast<size_t>((2 * i + 1) * channels + channel)] = between;
        }
    }
    return upsampled;
}

}  // namespace karn
