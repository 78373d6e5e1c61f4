#pragma once

#include <span>
#include <vector>

namespace karn {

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
