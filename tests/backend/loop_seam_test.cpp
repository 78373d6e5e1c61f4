#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/al/decoder.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using Samples = std::vector<double>;  // of one channel

constexpr double kSeamSeconds = 0.002;  // about as long as a tick
// A loop as it was made stays well under both; a tick at the join goes well over.
constexpr double kMostJump = 4;        // times the clip's RMS step from one sample to the next
constexpr double kMostBrightness = 2;  // times the 99th percentile of the clip's other windows

/// Every clip that the recipes make as a loop, such as "machine/machine_crystal_idle": a recipe's first line
/// starts with its name and ends with "loop", and {a|b} in the name makes a clip of each.
std::vector<std::string> LoopingClips() {
    std::vector<std::string> clips;
    for (const auto& table : std::filesystem::directory_iterator(KARN_SOURCE_DIR "/art/sounds/recipes")) {
        const std::string category = table.path().stem();
        std::ifstream lines(table.path());
        for (std::string line; std::getline(lines, line);) {
            line.erase(line.find_last_not_of(" \t\r") + 1);
            if (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) || !line.ends_with(" loop"))
                continue;
            const std::string name = line.substr(0, line.find_first_of(" \t"));
            const size_t open = name.find('{');
            if (open == std::string::npos) {
                clips.push_back(category + "/" + name);
                continue;
            }
            const size_t close = name.find('}', open);
            std::istringstream options(name.substr(open + 1, close - open - 1));
            for (std::string option; std::getline(options, option, '|');)
                clips.push_back(category + "/" + name.substr(0, open) + option + name.substr(close + 1));
        }
    }
    return clips;
}

/// The clip as the game decodes it, a channel at a time.
std::vector<Samples> ChannelsOf(const AudioClip& clip, int& rate) {
    Decoder decoder(clip);
    rate = decoder.rate();
    const std::vector<int16_t> samples = decoder.Read(clip.length() + 1, false);
    std::vector<Samples> channels(static_cast<size_t>(decoder.channels()));
    for (size_t i = 0; i < samples.size(); ++i) channels[i % channels.size()].push_back(samples[i] / 32768.0);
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
    const std::vector<std::string> clips = LoopingClips();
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
