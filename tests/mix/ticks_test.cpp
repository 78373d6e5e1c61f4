#include "mix/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>

namespace karn {
namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 1;
constexpr double kAt = 0.5;  // where each sound of the table comes in

/// A gain over time: 0 before `kAt`, 1 after, with a ramp of `ramp` seconds at `kAt`.
std::function<double(double)> Enters(double ramp) {
    return [ramp](double t) {
        return std::clamp(ramp > 0 ? (t - kAt) / ramp : t >= kAt ? 1.0 : 0.0, 0.0, 1.0);
    };
}

std::function<double(double)> Sine(double frequency, double amplitude, double phase = 0) {
    return [=](double t) { return amplitude * std::sin(2 * std::numbers::pi * frequency * t + phase); };
}

/// Two channels: a quiet hum on both, and `right` over it on the right alone.
Recording Mix(const std::function<double(double)>& right) {
    Recording sound{kRate, 2, {}};
    const auto hum = Sine(220, 0.01);
    for (int i = 0; i < std::lround(kSeconds * kRate); ++i) {
        const double t = static_cast<double>(i) / kRate;
        sound.samples.push_back(static_cast<float>(hum(t)));
        sound.samples.push_back(static_cast<float>(hum(t) + right(t)));
    }
    return sound;
}

TEST(TicksTest, AStepAwayFromZeroTicksWhereAnAttackOrAFadeDoesNot) {
    const auto loud = Sine(110, 0.1, std::numbers::pi / 2);  // from its peak
    // A hit as one is made: noise that starts at full strength and dies away within 40 ms.
    const auto hit = [random = std::mt19937(7)](double t) mutable {
        return t < kAt ? 0 : std::uniform_real_distribution(-0.3, 0.3)(random) * std::exp(-(t - kAt) / 0.01);
    };
    const struct {
        const char* what;
        std::function<double(double)> sound;
        bool ticks;
    } cases[]{
        {"a loop that starts at its peak", [&](double t) { return Enters(0)(t) * loud(t); }, true},
        {"the same loop faded in over 5 ms", [&](double t) { return Enters(0.005)(t) * loud(t); }, false},
        {"a gain that halves at once", [&](double t) { return (1 - Enters(0)(t) / 2) * loud(t); }, true},
        {"a gain that halves over 5 ms", [&](double t) { return (1 - Enters(0.005)(t) / 2) * loud(t); },
         false},
        {"a sound that stops at its peak", [&](double t) { return (1 - Enters(0)(t)) * loud(t); }, true},
        {"a hit", hit, false},
        {"a step too small to hear", [](double t) { return Enters(0)(t) * 0.5e-3; }, false},
    };
    for (const auto& [what, sound, ticks] : cases) {
        const std::vector<Tick> found = Ticks(Mix(sound));
        if (!ticks) {
            EXPECT_TRUE(found.empty()) << what << " ticks at " << found.front().seconds << " s";
            continue;
        }
        ASSERT_EQ(found.size(), 1U) << what;
        EXPECT_NEAR(found.front().seconds, kAt, 1.0 / kRate) << what;
        EXPECT_GT(found.front().step, 4 * found.front().around) << what;
    }
}

}  // namespace
}  // namespace karn
