#pragma once

#include <vector>

#include "mix/wav_file.h"

namespace karn {

/// A one-sample step of the sound that stands out from all its neighbours.
struct Tick {
    double seconds = 0;  // where the step lands
    double step = 0;     // from the sample before, at a full scale of 1
    double around = 0;   // the 95th percentile of the steps in the 10 ms either side, itself left out
};

/// The steps of any channel over 4 times the 95th percentile of the steps in the 10 ms either side: a
/// source that starts, stops or changes gain in one sample away from zero. A designed hit has steps as
/// large about it, and passes. Steps under -60 dBFS are too small to hear, and are passed too.
std::vector<Tick> Ticks(const Recording& sound);

}  // namespace karn
