#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "baked_clips.h"
#include "engine/content/library.h"
#include "mix/loudness.h"
#include "mix/spectrum.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using Step = std::vector<double>;  // from its onset

constexpr size_t kFewestSteps = 5;  // of each ground
// Steps cut from different stretches of noise stay under; two cut from one go over, even with their low ends
// filtered apart.
constexpr double kMostLikeness = 0.5;
constexpr double kMostShiftSeconds = 0.01;  // by which two steps are compared out of line
constexpr double kOnsetShare = 0.1;         // of its peak, where a step starts
// The grit between 1 and 3 kHz is what a phone's speaker keeps of a step. The darkest steps, on the tree's
// soft wood, hold 6 % of their energy there, and the others over 10 %; a bare thud holds next to none.
constexpr double kBodyFrom = 1000;   // Hz
constexpr double kBodyTo = 3000;     // Hz
constexpr double kLeastBody = 0.04;  // of the step's energy

Step FromOnset(const Recording& sound) {
    float peak = 0;
    for (const float sample : sound.samples) peak = std::max(peak, std::abs(sample));
    const auto onset = std::find_if(sound.samples.begin(), sound.samples.end(),
                                    [&](float sample) { return std::abs(sample) >= kOnsetShare * peak; });
    return Step(onset, sound.samples.end());
}

/// How alike two steps sound: the correlation of their samples, at its highest as one is shifted against the
/// other; 1 for a step and a louder or later copy of it, and about 0 for two unrelated noises.
double Likeness(const Step& a, const Step& b, int rate) {
    double energyA = 0;
    double energyB = 0;
    for (const double x : a) energyA += x * x;
    for (const double x : b) energyB += x * x;
    const auto most = static_cast<long>(std::lround(kMostShiftSeconds * rate));
    double likeness = 0;
    for (long shift = -most; shift <= most; ++shift) {
        double sum = 0;
        for (long i = std::max(0L, -shift); i < std::ssize(a) && i + shift < std::ssize(b); ++i)
            sum += a[static_cast<size_t>(i)] * b[static_cast<size_t>(i + shift)];
        likeness = std::max(likeness, std::abs(sum));
    }
    return likeness / std::sqrt(energyA * energyB);
}

class FootstepsTest : public EngineTest {};

TEST_F(FootstepsTest, EveryGroundHasFiveUnlikeStepsWithBody) {
    const Value grounds =
        *Service<Library>().ReadJson("templates/main/sound.json").Find("SoundManager")->Find("playerSteps");
    EXPECT_GE(grounds.items.size(), 7U);
    for (const Value& ground : grounds.items) {
        const std::string& env = ground.Find("envType")->text;
        const std::vector<Value>& clips = ground.Find("clips")->items;
        EXPECT_GE(clips.size(), kFewestSteps) << env;
        std::vector<Step> steps;
        int rate = 0;
        for (const Value& clip : clips) {
            const Recording sound = Decoded(Load<AudioClip>(clip.text));
            rate = sound.rate;
            const double body = BandShare(sound, kBodyFrom, kBodyTo);
            EXPECT_GE(body, kLeastBody)
                << clip.text << " has " << body * 100 << " % of its energy in the body";
            steps.push_back(FromOnset(sound));
        }
        for (size_t i = 0; i < steps.size(); ++i) {
            for (size_t j = i + 1; j < steps.size(); ++j) {
                const double likeness = Likeness(steps[i], steps[j], rate);
                EXPECT_LT(likeness, kMostLikeness)
                    << clips[i].text << " and " << clips[j].text << " correlate at " << likeness;
            }
        }
    }
}

TEST_F(FootstepsTest, StepsFromOneNoiseOrWithoutBodyAreCaught) {
    const Recording sound = Decoded(Load<AudioClip>("steps/village_1"));
    const Step step = FromOnset(sound);
    const auto changed = [&](auto change) {
        Step copy = step;
        change(copy);
        return copy;
    };
    const std::pair<const char*, Step> alike[]{
        {"a quieter copy 4 ms later", changed([&](Step& s) {
             s.insert(s.begin(), static_cast<size_t>(sound.rate / 250), 0.0);
             for (double& x : s) x *= 0.5;
         })},
        {"the same noise without its low end", FromOnset(Filtered(sound, HighPass(sound.rate, 1500)))},
    };
    for (const auto& [what, other] : alike)
        EXPECT_GE(Likeness(step, other, sound.rate), kMostLikeness) << what;

    Recording thud{sound.rate, 1, {}};
    for (int i = 0; i < sound.rate / 4; ++i)
        thud.samples.push_back(static_cast<float>(std::exp(-20.0 * i / sound.rate) *
                                                  std::sin(2 * std::numbers::pi * 150 * i / sound.rate)));
    EXPECT_LT(BandShare(thud, kBodyFrom, kBodyTo), kLeastBody);
}

}  // namespace
}  // namespace karn
