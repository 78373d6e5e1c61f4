#include "mix/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace karn {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr int kStepsInBlock = 4;       // each block overlaps the last by three quarters
constexpr double kAbsoluteGate = -70;  // LUFS
constexpr double kRelativeGate = -10;  // LU under the mean of what passes the first gate
constexpr double kOffset = -0.691;     // takes back what the weighting adds at 1 kHz

constexpr int kOversampling = 4;
constexpr int kInterpolationTaps = 32;  // samples that each point between them is made from
constexpr double kWindowShape = 6;      // a Kaiser window's beta

constexpr double kOnsetHopSeconds = 0.01;
constexpr int kOnsetHopsBefore = 10;  // a part starts where it rises 10 dB over its last 0.1 s
constexpr double kOnsetRise = 10;
constexpr double kOnsetFloor = 1e-7;  // mean square, -70 dB: what is quieter starts nothing
constexpr int kOnsetHopsMeasured = 5;

constexpr double kBeatHopSeconds = 0.1;
constexpr int kBeatLongestPause = 10;       // hops
constexpr double kBeatRange = 20;           // dB under a beat's loudest hop, where its tail begins
constexpr double kBeatFloor = kOnsetFloor;  // what is quieter is silence

double Decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-30));
}

/// x', x'', y', y'' of a filter running along one channel.
using History = std::array<double, 4>;

double Run(const Biquad& f, History& history, double x) {
    auto& [x1, x2, y1, y2] = history;
    const double y = f.b[0] * x + f.b[1] * x1 + f.b[2] * x2 - f.a[0] * y1 - f.a[1] * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
}

/// The weighted power of the sound, summed over its channels, and averaged over each run of `frames` in
/// turn; a run cut short at the end is left out.
std::vector<double> WeightedPowers(const Recording& sound, size_t frames) {
    const std::array<Biquad, 2> filters = LoudnessWeighting(sound.rate);
    const auto channels = static_cast<size_t>(sound.channels);
    std::vector<std::array<History, 2>> state(channels);
    std::vector<double> means;
    double sum = 0;
    for (size_t frame = 0; frame < sound.frames(); ++frame) {
        for (size_t channel = 0; channel < channels; ++channel) {
            double x = sound.samples[frame * channels + channel];
            for (size_t i = 0; i < filters.size(); ++i) x = Run(filters[i], state[channel][i], x);
            sum += x * x;
        }
        if ((frame + 1) % frames == 0) {
            means.push_back(sum / static_cast<double>(frames));
            sum = 0;
        }
    }
    return means;
}

/// The weighted power of each hop of two parts of one mix, recorded apart, as far as both go.
std::pair<std::vector<double>, std::vector<double>> PartPowers(const Recording& part, const Recording& other,
                                                               double hopSeconds) {
    if (part.rate != other.rate || part.channels != other.channels)
        throw std::runtime_error("the two parts of a mix must have one format");
    const auto hop = static_cast<size_t>(std::lround(hopSeconds * part.rate));
    std::pair powers{WeightedPowers(part, hop), WeightedPowers(other, hop)};
    const size_t end = std::min(powers.first.size(), powers.second.size());
    powers.first.resize(end);
    powers.second.resize(end);
    return powers;
}

double IntegratedLoudness(const Recording& sound) {
    const auto step = static_cast<size_t>(std::lround(kBlockSeconds / kStepsInBlock * sound.rate));
    const std::vector<double> steps = WeightedPowers(sound, step);
    std::vector<double> blocks;
    for (size_t i = 0; i + kStepsInBlock <= steps.size(); ++i)
        blocks.push_back(std::accumulate(steps.begin() + static_cast<std::ptrdiff_t>(i),
                                         steps.begin() + static_cast<std::ptrdiff_t>(i + kStepsInBlock),
                                         0.0) /
                         kStepsInBlock);

    const auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (kOffset + Decibels(block) <= gate) continue;
            sum += block;
            ++count;
        }
        return count ? kOffset + Decibels(sum / count) : kAbsoluteGate;
    };
    // A block must pass both gates.
    return gatedMean(std::max(gatedMean(kAbsoluteGate) + kRelativeGate, kAbsoluteGate));
}

double BesselI0(double x) {
    double sum = 1;
    double term = 1;
    for (int k = 1; term > 1e-12 * sum; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

/// For each point between two samples, the weights of the samples round it: a windowed sinc.
using Interpolation = std::array<std::array<double, kInterpolationTaps>, kOversampling - 1>;

Interpolation MakeInterpolation() {
    constexpr double kHalf = kInterpolationTaps / 2.0;
    Interpolation phases{};
    for (int phase = 1; phase < kOversampling; ++phase) {
        auto& taps = phases[static_cast<size_t>(phase - 1)];
        for (int k = 0; k < kInterpolationTaps; ++k) {
            // From the sample to the point, which lies `phase` quarters after the middle sample.
            const double distance = kHalf - 1 - k + static_cast<double>(phase) / kOversampling;
            const double sinc = std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
            const double edge = distance / kHalf;
            taps[static_cast<size_t>(k)] =
                sinc * BesselI0(kWindowShape * std::sqrt(std::max(1 - edge * edge, 0.0))) /
                BesselI0(kWindowShape);
        }
        const double sum = std::accumulate(taps.begin(), taps.end(), 0.0);
        for (double& tap : taps) tap /= sum;  // so that a steady level stays as it is
    }
    return phases;
}

double TruePeak(const Recording& sound) {
    static const Interpolation kPhases = MakeInterpolation();
    const auto channels = static_cast<size_t>(sound.channels);
    const auto frames = static_cast<ptrdiff_t>(sound.frames());
    double peak = 0;
    for (size_t channel = 0; channel < channels; ++channel) {
        const auto at = [&](ptrdiff_t frame) {
            return frame < 0 || frame >= frames
                       ? 0.0
                       : sound.samples[static_cast<size_t>(frame) * channels + channel];
        };
        for (ptrdiff_t frame = 0; frame < frames; ++frame) {
            peak = std::max(peak, std::abs(at(frame)));
            for (const auto& taps : kPhases) {
                double point = 0;
                for (int k = 0; k < kInterpolationTaps; ++k)
                    point += taps[static_cast<size_t>(k)] * at(frame - kInterpolationTaps / 2 + 1 + k);
                peak = std::max(peak, std::abs(point));
            }
        }
    }
    return 20 * std::log10(std::max(peak, 1e-15));
}

}  // namespace

std::array<Biquad, 2> LoudnessWeighting(int rate) {
    // The analogue prototypes of the norm's two filters, made digital at this rate.
    constexpr double kShelfFrequency = 1681.974450955533;
    constexpr double kShelfGain = 3.999843853973347;  // dB
    constexpr double kShelfQ = 0.7071752369554196;
    constexpr double kShelfMiddle = 0.4996667741545416;  // the gain at its middle, as a power of its top
    constexpr double kHighPassFrequency = 38.13547087602444;
    constexpr double kHighPassQ = 0.5003270373238773;

    std::array<Biquad, 2> filters;
    double k = std::tan(std::numbers::pi * kShelfFrequency / rate);
    const double high = std::pow(10, kShelfGain / 20);
    const double band = std::pow(high, kShelfMiddle);
    double a0 = 1 + k / kShelfQ + k * k;
    filters[0].b = {(high + band * k / kShelfQ + k * k) / a0, 2 * (k * k - high) / a0,
                    (high - band * k / kShelfQ + k * k) / a0};
    filters[0].a = {2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};

    k = std::tan(std::numbers::pi * kHighPassFrequency / rate);
    a0 = 1 + k / kHighPassQ + k * k;
    filters[1].b = {1, -2, 1};
    filters[1].a = {2 * (k * k - 1) / a0, (1 - k / kHighPassQ + k * k) / a0};
    return filters;
}

Biquad HighPass(int rate, double frequency) {
    constexpr double kQ = std::numbers::sqrt2 / 2;
    const double k = std::tan(std::numbers::pi * frequency / rate);
    const double a0 = 1 + k / kQ + k * k;
    return {.b = {1 / a0, -2 / a0, 1 / a0}, .a = {2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0}};
}

Recording Filtered(const Recording& sound, const Biquad& filter) {
    Recording filtered = sound;
    const auto channels = static_cast<size_t>(sound.channels);
    std::vector<History> state(channels);
    for (size_t i = 0; i < filtered.samples.size(); ++i)
        filtered.samples[i] = static_cast<float>(Run(filter, state[i % channels], filtered.samples[i]));
    return filtered;
}

Loudness Measure(const Recording& sound) {
    Loudness loudness;
    loudness.integrated = IntegratedLoudness(sound);
    loudness.truePeak = TruePeak(sound);
    float most = 0;
    for (const float sample : sound.samples) {
        most = std::max(most, std::abs(sample));
        if (std::abs(sample) >= 1) ++loudness.clipped;
    }
    loudness.maxSample = 20 * std::log10(std::max(static_cast<double>(most), 1e-15));
    return loudness;
}

double Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * percent / 100];
}

double MeanLoudness(const Recording& sound) {
    const std::vector<double> whole = WeightedPowers(sound, std::max<size_t>(sound.frames(), 1));
    return std::max(kOffset + Decibels(whole.empty() ? 0 : whole.front()), kAbsoluteGate);
}

std::vector<double> OnsetMargins(const Recording& part, const Recording& rest) {
    const auto [parts, rests] = PartPowers(part, rest, kOnsetHopSeconds);

    std::vector<double> margins;
    const size_t end = parts.size();
    for (size_t i = kOnsetHopsBefore; i + kOnsetHopsMeasured <= end; ++i) {
        const auto before = parts.begin() + static_cast<std::ptrdiff_t>(i);
        const double quiet = std::accumulate(before - kOnsetHopsBefore, before, 0.0) / kOnsetHopsBefore;
        if (parts[i] < kOnsetFloor || Decibels(parts[i]) - Decibels(quiet) < kOnsetRise) continue;
        const auto sum = [i](const std::vector<double>& hops) {
            const auto start = hops.begin() + static_cast<std::ptrdiff_t>(i);
            return std::accumulate(start, start + kOnsetHopsMeasured, 0.0);
        };
        margins.push_back(Decibels(sum(rests)) - Decibels(sum(parts)));
        i += kOnsetHopsBefore - 1;  // the onset's own sound does not start another
    }
    return margins;
}

std::vector<Beat> Beats(const Recording& part, const Recording& other) {
    const auto [parts, others] = PartPowers(part, other, kBeatHopSeconds);
    const size_t end = parts.size();

    std::vector<Beat> beats;
    for (size_t first = 0; first < end; ++first) {
        if (parts[first] < kBeatFloor) continue;
        size_t last = first;  // its last sounding hop
        for (size_t i = first; i < end && i <= last + kBeatLongestPause; ++i)
            if (parts[i] >= kBeatFloor) last = i;
        const double loudest = *std::max_element(parts.begin() + static_cast<std::ptrdiff_t>(first),
                                                 parts.begin() + static_cast<std::ptrdiff_t>(last + 1));
        double partSum = 0;
        double otherSum = 0;
        size_t loud = 0;
        size_t loudEnd = first;
        for (size_t i = first; i <= last; ++i) {
            if (Decibels(parts[i]) < Decibels(loudest) - kBeatRange) continue;
            partSum += parts[i];
            otherSum += others[i];
            ++loud;
            loudEnd = i + 1;
        }
        if (otherSum >= kBeatFloor * static_cast<double>(loud))
            beats.push_back({.start = static_cast<double>(first) * kBeatHopSeconds,
                             .seconds = static_cast<double>(loudEnd - first) * kBeatHopSeconds,
                             .under = Decibels(otherSum) - Decibels(partSum)});
        first = last;
    }
    return beats;
}

}  // namespace karn
