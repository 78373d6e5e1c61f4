/*
 * Measures how much of a sound's energy falls in given frequency bands. `BandShares` cuts each
 * channel into overlapping windows, turns each window into a spectrum with `Transform`, and adds
 * the energy of its bins to a total and to the bands that hold them. The sums run over all windows
 * and channels before the one division at the end, so loud passages weigh more than quiet ones.
 * `BandShare` is the same reading with a single band.
 */
#include "mix/spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace karn {
namespace {

// `Transform` relies on this: its index reversal and its doubling lengths work only for powers of
// two.
constexpr size_t kWindow = 2048;  // a power of two
constexpr size_t kHop = kWindow / 2;

using Complex = std::complex<double>;

/// In place, by halving.
void Transform(std::vector<Complex>& values) {
    const size_t size = values.size();
    // Puts the values in bit-reversed order, with `j` counting up from the top bit: of 8 values, 1
    // trades with 4 and 3 with 6. `i < j` swaps each pair once; without it the second visit would
    // undo the first.
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= size; length <<= 1) {
        const Complex turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < size; start += length) {
            Complex w = 1;
            for (size_t i = 0; i < length / 2; ++i, w *= turn) {
                const Complex odd = w * values[start + i + length / 2];
                values[start + i + length / 2] = values[start + i] - odd;
                values[start + i] += odd;
            }
        }
    }
}

}  // namespace

double BandShare(const Recording& sound, double low, double high) {
    return BandShares(sound, {{low, high}}).front();
}

std::vector<double> BandShares(const Recording& sound, const std::vector<Band>& bands) {
    // Hann windows overlapping by half weigh every sample alike; the last is padded with silence.
    std::vector<double> shape(kWindow);
    for (size_t i = 0; i < kWindow; ++i)
        shape[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow);
    const auto channels = static_cast<size_t>(sound.channels);
    const size_t frames = sound.frames();
    std::vector<double> inBand(bands.size());
    double all = 0;
    std::vector<Complex> values(kWindow);
    for (size_t channel = 0; channel < channels; ++channel) {
        // The first window is taken however short the sound is. After it, 3000 frames need only
        // the window at 1024, which reaches frame 3071.
        for (size_t start = 0; start == 0 || start + kHop < frames; start += kHop) {
            for (size_t i = 0; i < kWindow; ++i)
                values[i] =
                    start + i < frames ? shape[i] * sound.samples[(start + i) * channels + channel] : 0;
            Transform(values);
            // The input is real, so the bins above the middle mirror those below and are left out.
            for (size_t bin = 0; bin <= kWindow / 2; ++bin) {
                const double energy = std::norm(values[bin]);
                const double frequency = static_cast<double>(bin) * sound.rate / kWindow;
                all += energy;
                for (size_t band = 0; band < bands.size(); ++band) {
                    // The upper end is left out, so a bin on the border of two adjoining bands
                    // counts once; overlapping bands each count it.
                    if (frequency >= bands[band].low && frequency < bands[band].high) inBand[band] += energy;
                }
            }
        }
    }
    for (double& energy : inBand) energy = all > 0 ? energy / all : 0;
    return inBand;
}

}  // namespace karn
