#include "mix/ticks.h"

#include <algorithm>
#include <cmath>

#include "mix/loudness.h"

namespace karn {
namespace {

constexpr double kNeighbourhoodSeconds = 0.01;  // on each side
constexpr float kMostOverNeighbours = 4;
constexpr float kQuietestTick = 1e-3;

constexpr size_t Percentile95Index(size_t count) {
    return (count - 1) * 95 / 100;
}

/// Whether the step at `at` is over `kMostOverNeighbours` times the 95th percentile of those from `first`
/// to `last`, itself left out. It is when too few of them reach a quarter of it; counting from the nearest
/// out, a step like those about it is done with after a few dozen.
bool StandsOut(const std::vector<float>& steps, size_t at, size_t first, size_t last) {
    const size_t count = last - first;  // without itself
    const size_t reachingIsTooMany = count - Percentile95Index(count);
    const size_t before = at - first;
    const size_t after = last - at;
    size_t reaching = 0;
    for (size_t distance = 1; distance <= std::max(before, after); ++distance) {
        if (distance <= before && kMostOverNeighbours * steps[at - distance] >= steps[at]) ++reaching;
        if (distance <= after && kMostOverNeighbours * steps[at + distance] >= steps[at]) ++reaching;
        if (reaching >= reachingIsTooMany) return false;
    }
    return true;
}

double Percentile95(const std::vector<float>& steps, size_t at, size_t first, size_t last) {
    std::vector<double> around(steps.begin() + static_cast<ptrdiff_t>(first),
                               steps.begin() + static_cast<ptrdiff_t>(last) + 1);
    around.erase(around.begin() + static_cast<ptrdiff_t>(at - first));
    return Percentile(around, 95);
}

}  // namespace

std::vector<Tick> Ticks(const Recording& sound) {
    const auto channels = static_cast<size_t>(sound.channels);
    const size_t frames = sound.frames();
    const auto reach = static_cast<size_t>(std::lround(kNeighbourhoodSeconds * sound.rate));
    std::vector<Tick> ticks;
    std::vector<float> steps(frames);  // steps[i] leads from frame i - 1 to frame i
    for (size_t channel = 0; channel < channels && frames > 2; ++channel) {
        for (size_t i = 1; i < frames; ++i)
            steps[i] =
                std::abs(sound.samples[i * channels + channel] - sound.samples[(i - 1) * channels + channel]);
        for (size_t i = 1; i < frames; ++i) {
            const size_t first = i > reach ? i - reach : 1;
            const size_t last = std::min(i + reach, frames - 1);
            if (steps[i] < kQuietestTick || !StandsOut(steps, i, first, last)) continue;
            ticks.push_back(
                {static_cast<double>(i) / sound.rate, steps[i], Percentile95(steps, i, first, last)});
        }
    }
    // A tick in both channels is one tick.
    std::sort(ticks.begin(), ticks.end(), [](const Tick& a, const Tick& b) {
        return a.seconds != b.seconds ? a.seconds < b.seconds : a.step > b.step;
    });
    ticks.erase(std::unique(ticks.begin(), ticks.end(),
                            [](const Tick& a, const Tick& b) { return a.seconds == b.seconds; }),
                ticks.end());
    return ticks;
}

}  // namespace karn
