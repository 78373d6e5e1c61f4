#include <cmath>

#include "baked_clips.h"
#include "mix/loudness.h"
#include "support/engine_test.h"

namespace karn {
namespace {

constexpr float kEndSeconds = 0.1f;
// A track whose last notes ring out ends in near silence; one cut off ends about as loud as it plays.
constexpr double kLeastFallAtTheEnd = 30;  // dB under the track's loudness

/// How far under the track's loudness its last moments lie.
double FallAtTheEnd(const Recording& track) {
    const long samples = std::lround(kEndSeconds * track.rate) * track.channels;
    const Recording end{track.rate, track.channels, {track.samples.end() - samples, track.samples.end()}};
    return Measure(track).integrated - MeanLoudness(end);
}

class MusicEndingsTest : public EngineTest {};

// A loop goes round instead, and its seam has a test of its own.
TEST_F(MusicEndingsTest, EveryTrackThatEndsRingsOut) {
    int ending = 0;
    for (const Recipe& recipe : Recipes()) {
        if (!recipe.clip.starts_with("music/") || recipe.loops) continue;
        ++ending;
        const double fall = FallAtTheEnd(Decoded(Load<AudioClip>(recipe.clip)));
        EXPECT_GE(fall, kLeastFallAtTheEnd) << recipe.clip << " ends " << fall << " dB under its loudness";
    }
    EXPECT_GE(ending, 3) << "the portal's and the ending's two";
}

TEST_F(MusicEndingsTest, ATrackCutShortIsHeardToStop) {
    Recording track = Decoded(Load<AudioClip>("music/IGC_ending_part1"));
    // As when it was baked shorter than its score: its last notes, and the seconds that they ring, gone.
    track.samples.resize(track.samples.size() - static_cast<size_t>(7 * track.rate * track.channels));
    EXPECT_LT(FallAtTheEnd(track), kLeastFallAtTheEnd);
}

}  // namespace
}  // namespace karn
