#include "baked_clips.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using Samples = std::vector<double>;  // of one channel

constexpr double kSeamSeconds = 0.002;  // about as long as a tick
// A loop as it was made stays well under both; a tick at the join goes well over.
constexpr double kMostJump = 4;        // times the clip's RMS step from one sample to the next
constexpr double kMostBrightness = 2;  // times the 99th percentile of the clip's other windows

/// The clip as the game decodes it, a channel at a time.
std::vector<Samples> ChannelsOf(const AudioClip& clip, int& rate) {
    const Recording sound = Decoded(clip);
    rate = sound.rate;
    std::vector<Samples> channels(static_cast<size_t>(sound.channels));
    for (size_t i = 0; i < sound.samples.size(); ++i)
        channels[i % channels.size()].push_back(sound.samples[i]);
    return channels;
}

/// How the end of a loop meets its start.
struct Seam {
    double jump = 0;        // from the last sample to the first, against the clip's RMS step
    double brightness = 0;  // the top octaves' energy across the join, against the clip's other windows
};

Seam MeasureSeam(const Samples& samples, int rate) {
    const auto size = static_cast<long>(samples.size());
    const auto at = [&](long i) { return samples[static_cast<size_t>((i % size + size) % size)]; };
    double steps = 0;
    for (long i = 0; i < size; ++i) steps += std::pow(at(i + 1) - at(i), 2);

    // The second difference keeps little but the top octaves, where a tick has most of its energy.
    const long window = std::lround(kSeamSeconds * rate);
    const auto bright = [&](long start) {
        double energy = 0;
        for (long i = start; i < start + window; ++i)
            energy += std::pow(at(i + 1) - 2 * at(i) + at(i - 1), 2);
        return energy;
    };
    std::vector<double> elsewhere;
    for (long start = window; start + 2 * window <= size; start += window) elsewhere.push_back(bright(start));
    std::sort(elsewhere.begin(), elsewhere.end());
    return {.jump = std::abs(at(0) - at(size - 1)) / std::sqrt(steps / static_cast<double>(size)),
            .brightness = bright(size - window / 2) / elsewhere[elsewhere.size() * 99 / 100]};
}

bool Seamless(const Seam& seam) {
    return seam.jump <= kMostJump && seam.brightness <= kMostBrightness;
}

class LoopSeamTest : public EngineTest {};

TEST_F(LoopSeamTest, EveryLoopMeetsItsStartUnheard) {
    std::vector<std::string> clips;
    for (const Recipe& recipe : Recipes())
        if (recipe.loops) clips.push_back(recipe.clip);
    EXPECT_GT(clips.size(), 10U);
    for (const std::string& name : clips) {
        int rate = 0;
        for (const Samples& channel : ChannelsOf(Load<AudioClip>(name), rate)) {
            const Seam seam = MeasureSeam(channel, rate);
            EXPECT_TRUE(Seamless(seam)) << name << ": a jump of " << seam.jump << " steps and "
                                        << seam.brightness << " times the brightness";
        }
    }
}

TEST_F(LoopSeamTest, ATickAtTheJoinIsHeard) {
    int rate = 0;
    const Samples loop = ChannelsOf(Load<AudioClip>("machine/machine_crystal_idle"), rate).front();
    ASSERT_TRUE(Seamless(MeasureSeam(loop, rate)));

    const auto fadeEnd = [&](Samples samples) {
        // As a decoder that overlooks where the stream ends gives it: 20 ms more, fading out.
        const long fade = rate / 50;
        for (long i = 0; i < fade; ++i)
            samples[samples.size() - 1 - static_cast<size_t>(i)] *= static_cast<double>(i) / fade;
        return samples;
    };
    const auto cut = [](size_t samples) {
        return [samples](const Samples& whole) {
            return Samples(whole.begin(), whole.end() - static_cast<long>(samples));
        };
    };
    const std::pair<const char*, std::function<Samples(const Samples&)>> faults[]{
        {"a fade to silence at the end", fadeEnd},
        {"a length a few samples short", cut(7)},
        {"a length 10 ms short", cut(static_cast<size_t>(rate / 100))},
    };
    for (const auto& [what, spoil] : faults) EXPECT_FALSE(Seamless(MeasureSeam(spoil(loop), rate))) << what;
}

}  // namespace
}  // namespace karn
