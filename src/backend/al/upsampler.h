#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace karn {

/// Whether a clip still sounds over its last `frames`, within 30 dB of its level over its whole length, as a
/// loop does where it comes round to its start; a one-shot has fallen silent by then.
template <typename Sample>
bool SoundsAtItsEnd(std::span<const Sample> samples, int channels, size_t frames) {
    const auto meanSquare = [](std::span<const Sample> part) {
        double sum = 0;
        for (const Sample sample : part) sum += static_cast<double>(sample) * sample;
        return part.empty() ? 0 : sum / static_cast<double>(part.size());
    };
    constexpr double kSounding = 0.03;  // of the clip's RMS
    const std::span<const Sample> end =
        samples.last(std::min(samples.size(), frames * static_cast<size_t>(channels)));
    return meanSquare(end) > kSounding * kSounding * meanSquare(samples);
}

/// The samples at twice their rate, interleaved, at a full scale of 1. Between each two it sets one that a
/// windowed sinc draws from the 32 on either side, and keeps the old ones as they were: the band stays flat
/// to 45 % of the old rate, and its mirror image, which plain interpolation leaves above the old top, lies
/// over 80 dB under from 55 % of it.
///
/// Past a clip's ends lies silence, and what rings on past its end is kept, so that a one-shot starts and
/// ends as it did. A clip that still sounds at its end, as a loop does, goes round instead: its end runs into
/// its start, its start follows on from its end, and it comes out exactly twice as long.
std::vector<float> Upsampled(std::span<const float> samples, int channels);

}  // namespace karn
