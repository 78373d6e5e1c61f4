#pragma once

#include <vector>

#include "mix/wav_file.h"

namespace karn {

/// The share of the sound's energy, over all its channels, that lies from `low` to `high` Hz: 0 to 1, and 0
/// for silence. Read from the spectra of 2048-sample windows, so it is exact to about twice the rate / 2048.
double BandShare(const Recording& sound, double low, double high);

/// From `low` to `high` Hz.
struct Band {
    double low, high;
};

/// The share of each band, from one reading of the spectra.
std::vector<double> BandShares(const Recording& sound, const std::vector<Band>& bands);

}  // namespace karn
