#pragma once

#include <array>
#include <vector>

#include "mix/wav_file.h"

namespace karn {

/// One second-order section: y = b0 x + b1 x' + b2 x'' - a1 y' - a2 y''.
struct Biquad {
    std::array<double, 3> b{};
    std::array<double, 2> a{};
};

/// The two filters that weight a sound as an ear hears loudness: a shelf that lifts what lies above about
/// 1.7 kHz by 4 dB, and a high-pass near 38 Hz; at any rate.
std::array<Biquad, 2> LoudnessWeighting(int rate);

/// A maximally flat high-pass of the second order (Q 0.71): 3 dB down at `frequency`, 12 dB an octave under.
Biquad HighPass(int rate, double frequency);

/// The sound through `filter`, each channel by itself.
Recording Filtered(const Recording& sound, const Biquad& filter);

struct Loudness {
    double integrated = 0;  // LUFS; the gates leave nothing of silence, which reads -70
    double truePeak = 0;    // dBTP: the highest point of the sound between its samples too
    double maxSample = 0;   // dBFS
    size_t clipped = 0;     // samples at or over full scale
};

/// Integrated loudness after EBU R128 (0.4 s blocks every 0.1 s, gated at -70 LUFS and 10 LU under the
/// mean), and true peak by four times oversampling.
Loudness Measure(const Recording& sound);

/// The weighted loudness of the whole sound, however short, with no gate: LUFS, as a meter reads over it;
/// silence reads -70.
double MeanLoudness(const Recording& sound);

/// The value that `percent` of them do not pass, 0 of none: the median at 50.
double Percentile(std::vector<double> values, size_t percent);

/// For each onset in `part`, how many dB `rest` lies over it in the weighted energy of the 50 ms that
/// follow: the two must be parts of one mix, recorded apart. Negative where the part is the louder.
std::vector<double> OnsetMargins(const Recording& part, const Recording& rest);

/// One stretch over which a part of the mix sounds, as another part of it sounds over the same stretch.
struct Beat {
    double start = 0;    // seconds
    double seconds = 0;  // from its start to the end of its last loud stretch
    double under = 0;    // dB by which the part lies under the other, in weighted energy; negative where over
};

/// The beats of `part` (sounding stretches of it, with pauses under a second inside them) during which
/// `other` sounds too, each measured over its loud stretches, those within 20 dB of its loudest tenth of a
/// second. The two must be parts of one mix, recorded apart.
std::vector<Beat> Beats(const Recording& part, const Recording& other);

}  // namespace karn
