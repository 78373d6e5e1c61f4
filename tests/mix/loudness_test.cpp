/*
 * Checks the loudness measures, the spectrum's band share and the WAV writer and reader on small
 * sounds whose right answers can be worked out by hand. Tones turns a list of Tone entries into a
 * Recording, and the expected figures follow from the levels, lengths and frequencies in that
 * list. Silence is mostly written as a tone at -200 dBFS, an amplitude of 1e-10, which lies far
 * under the gates and floors of the measures. The tests share no state, and the one that writes a
 * file removes it again.
 */
#include "mix/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "mix/spectrum.h"

namespace karn {
namespace {

struct Tone {
    double seconds = 3;
    // A sine's mean square is 3 dB under its squared peak, and summing two equal channels gives
    // those 3 dB back. So a 1 kHz stereo tone reads in LUFS what its peak is in dBFS.
    double level = -23;  // dBFS, of its peak
    double frequency = 1000;
    double phase = 0;
};

/// A sine on every channel, one tone after another.
Recording Tones(int rate, int channels, const std::vector<Tone>& tones) {
    // Stays without frames when the list is empty.
    Recording sound{rate, channels, {}};
    for (const Tone& tone : tones) {
        const double amplitude = std::pow(10, tone.level / 20);
        // The count starts again for each tone, so each begins at its own phase. Tones that do not
        // end on a whole cycle leave a jump at the join.
        for (int i = 0; i < std::lround(tone.seconds * rate); ++i) {
            const double angle = 2 * std::numbers::pi * tone.frequency * i / rate + tone.phase;
            // One frame: the same value once per channel, interleaved.
            sound.samples.insert(sound.samples.end(), static_cast<size_t>(channels),
                                 static_cast<float>(amplitude * std::sin(angle)));
        }
    }
    return sound;
}

TEST(LoudnessTest, TheWeightingIsTheNormsAtItsOwnRate) {
    // As the norm tabulates them for 48 kHz.
    const std::array<Biquad, 2> filters = LoudnessWeighting(48000);
    // For each filter b0, b1, b2, a1, a2, the shelf before the high-pass; `actual` must keep this
    // order.
    const std::array<double, 10> expected{
        1.53512485958697,  -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585, 1, -2, 1,
        -1.99004745483398, 0.99007225036621};
    const std::array<double, 10> actual{filters[0].b[0], filters[0].b[1], filters[0].b[2], filters[0].a[0],
                                        filters[0].a[1], filters[1].b[0], filters[1].b[1], filters[1].b[2],
                                        filters[1].a[0], filters[1].a[1]};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-8) << i;
}

TEST(LoudnessTest, ToneLevelsAndGatesReadAsTheNormHasThem) {
    struct Case {
        const char* what;
        int rate;
        int channels;
        std::vector<Tone> tones;
        double integrated;
    };
    // In the fourth case the silent half would pull the mean down 3 dB, to -26, if it were not
    // gated. In the sixth, half the time lies 7 dB lower: 0.5 + 0.5 * 0.2 = 0.6 of the power, or
    // -2.2 dB. The relative gate is then near -35.2, so the ends at -30 stay in.
    const Case cases[]{
        {"a stereo tone at -23 dBFS", 48000, 2, {Tone{}}, -23},
        {"the same at another rate", 44100, 2, {Tone{}}, -23},
        {"one channel counts half", 44100, 1, {Tone{.level = -20}}, -23},
        {"silence passes no gate", 44100, 2, {Tone{.seconds = 10, .level = -200}, Tone{.seconds = 10}}, -23},
        // A loud middle sets the relative gate over the quiet ends, which would pull the mean down 1.2 LU.
        {"quiet ends fall under the relative gate",
         48000,
         2,
         {Tone{.level = -36}, Tone{.seconds = 18}, Tone{.level = -36}},
         -23},
        {"quiet ends within 10 LU count",
         48000,
         2,
         {Tone{.level = -30}, Tone{.seconds = 6}, Tone{.level = -30}},
         -25.2},
        // The high-pass takes 5.6 dB at 40 Hz, and 1 kHz reads 0.7 dB over its level, which the offset
        // undoes.
        {"a low tone weighs less", 44100, 2, {Tone{.frequency = 40}}, -23 - 0.7 - 5.6},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Measure(Tones(c.rate, c.channels, c.tones)).integrated, c.integrated, 0.1) << c.what;
    }
    // What passes neither gate reads as silence, however near the first gate it lies.
    for (const double level : {-200, -75})
        EXPECT_EQ(Measure(Tones(44100, 2, {Tone{.level = level}})).integrated, -70);
}

TEST(LoudnessTest, TheHighPassFallsTwelveDecibelsAnOctaveUnderItsCorner) {
    // The loss is 10 log10(1 + (450 / f)^4): at 225 Hz that is 10 log10(17) = 12.3 dB.
    const std::pair<double, double> losses[]{{4500, 0}, {450, 3.01}, {225, 12.3}, {80, 30}};  // Hz, dB
    for (const auto& [frequency, loss] : losses) {
        const Recording tone = Tones(44100, 1, {Tone{.frequency = frequency}});
        // Both readings carry the same weighting at the tone's frequency, so their difference is
        // the high-pass alone. Even 30 dB down, the tone stays above the absolute gate, without
        // which the reading would stop at -70.
        const double through = Measure(Filtered(tone, HighPass(tone.rate, 450))).integrated;
        EXPECT_NEAR(Measure(tone).integrated - through, loss, 0.05) << frequency << " Hz";
    }
}

TEST(LoudnessTest, ASoundTooShortToGateReadsItsMeanLoudness) {
    // A tenth of a second fills no 0.4 s block, so the integrated loudness would read -70 here.
    EXPECT_NEAR(MeanLoudness(Tones(48000, 2, {Tone{.seconds = 0.1}})), -23, 0.1);
    EXPECT_EQ(MeanLoudness(Tones(48000, 2, {Tone{.seconds = 0.1, .level = -200}})), -70);
    // With no frames there is no mean to take, and the result is held at the same -70.
    EXPECT_EQ(MeanLoudness(Recording{48000, 2, {}}), -70);
}

TEST(LoudnessTest, TruePeakFindsWhatLiesBetweenSamples) {
    // At a quarter of the rate and an eighth of a turn, every sample misses the crest by 3 dB.
    const Recording between =
        Tones(44100, 2, {Tone{.seconds = 1, .level = -1, .frequency = 11025, .phase = 0.785398}});
    const Loudness loudness = Measure(between);
    // The samples sit at 0.707 of the crest: -1 - 3.01 = -4.01 dBFS. The crest lies halfway
    // between two samples, a point that the oversampling computes.
    EXPECT_NEAR(loudness.maxSample, -4.01, 0.02);
    EXPECT_NEAR(loudness.truePeak, -1, 0.1);
    EXPECT_EQ(loudness.clipped, 0U);

    Recording over = between;
    // Exactly full scale counts as clipped, and so does a negative sample: 20 log10(1.5) = 3.52.
    over.samples[10] = 1;
    over.samples[11] = -1.5f;
    EXPECT_EQ(Measure(over).clipped, 2U);
    EXPECT_NEAR(Measure(over).maxSample, 3.52, 0.01);
}

TEST(LoudnessTest, OnsetMarginsMeasureEachStepAgainstTheRest) {
    constexpr int kRate = 44100;
    // Ten short bursts, 0.5 s apart, 10 dB under a steady tone.
    std::vector<Tone> bursts;
    for (int i = 0; i < 10; ++i) {
        bursts.push_back(Tone{.seconds = 0.45, .level = -200});
        // The burst fills the five hops of 10 ms that are measured from its onset, so no silence
        // dilutes the margin: -20 - (-30) = 10 dB.
        bursts.push_back(Tone{.seconds = 0.05, .level = -30});
    }
    bursts.push_back(Tone{.seconds = 0.5, .level = -200});
    const Recording steps = Tones(kRate, 2, bursts);
    const std::vector<double> margins =
        OnsetMargins(steps, Tones(kRate, 2, {Tone{.seconds = 5.5, .level = -20}}));
    ASSERT_EQ(margins.size(), 10U);
    for (const double margin : margins) EXPECT_NEAR(margin, 10, 0.2);

    // The rates differ, and hops of the two could not be paired.
    EXPECT_THROW(OnsetMargins(steps, Tones(48000, 2, {Tone{}})), std::runtime_error);
}

TEST(LoudnessTest, BeatsAreMeasuredOverTheirLoudStretchesWhileTheOtherSounds) {
    constexpr int kRate = 44100;
    constexpr double kSilent = -200;
    const Recording part = Tones(kRate, 2,
                                 {
                                     Tone{.seconds = 1, .level = kSilent},    // silence
                                     Tone{.seconds = 1, .level = -26},        // a beat from 1 s
                                     Tone{.seconds = 0.5, .level = kSilent},  // a pause within it
                                     Tone{.seconds = 1, .level = -26},        // more of it
                                     Tone{.seconds = 1, .level = -50},        // its tail, left out
                                     Tone{.seconds = 1.5, .level = kSilent},  // a pause that ends it
                                     Tone{.seconds = 1, .level = -30},        // the next beat, from 6 s
                                     Tone{.seconds = 2, .level = kSilent},    // silence
                                     Tone{.seconds = 1, .level = -30},        // after the music has stopped
                                 });
    const Recording music =
        Tones(kRate, 2, {Tone{.seconds = 8.5, .level = -20}, Tone{.seconds = 1.5, .level = kSilent}});
    const std::vector<Beat> beats = Beats(part, music);
    ASSERT_EQ(beats.size(), 2U);
    // The first beat runs from 1 s to 3.5 s, its pause included, but its sums skip the pause;
    // counting the music there would raise 6 dB to about 7. The tail at -50 is 24 dB under the
    // loudest hop, outside the 20 dB range. The burst at 9 s gives no beat because the music is
    // silent by then.
    const Beat expected[]{{.start = 1, .seconds = 2.5, .under = 6}, {.start = 6, .seconds = 1, .under = 10}};
    for (size_t i = 0; i < beats.size(); ++i) {
        EXPECT_NEAR(beats[i].start, expected[i].start, 0.01) << i;
        EXPECT_NEAR(beats[i].seconds, expected[i].seconds, 0.01) << i;
        EXPECT_NEAR(beats[i].under, expected[i].under, 0.2) << i;
    }

    EXPECT_THROW(Beats(part, Tones(48000, 2, {Tone{}})), std::runtime_error);
}

TEST(SpectrumTest, BandShareFindsEachToneInItsBand) {
    const Recording two =
        Tones(44100, 2, {Tone{.seconds = 1, .frequency = 1000}, Tone{.seconds = 1, .frequency = 5000}});
    // Equal levels and lengths give each tone half of the energy.
    EXPECT_NEAR(BandShare(two, 0, 2000), 0.5, 0.01);
    EXPECT_NEAR(BandShare(two, 4000, 6000), 0.5, 0.01);
    EXPECT_LT(BandShare(two, 11000, 1e6), 1e-5);  // what the jump from one tone to the next spreads
    EXPECT_EQ(BandShare(Recording{44100, 1, std::vector<float>(441)}, 0, 1e6), 0);
}

TEST(WavFileTest, WhatIsWrittenInPiecesReadsBackWhole) {
    const std::string file = testing::TempDir() + "/karn-wav-test.wav";
    const std::vector<float> first{0.5f, -0.25f, 1.5f, 0};
    const std::vector<float> second{-1, 0.125f};
    {
        WavWriter writer(file, 48000, 2);
        // Must be gone from the file after Restart, which the comparison below shows.
        writer.Write(std::vector<float>{9, 9});
        writer.Restart();
        writer.Write(first);
        writer.Write(second);
    }
    const Recording read = ReadWav(file);
    EXPECT_EQ(read.rate, 48000);
    EXPECT_EQ(read.channels, 2);
    std::vector<float> both = first;
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(read.samples, both);
    // Four bytes for each of six samples, and 58 for the rest: 82.
    EXPECT_EQ(std::filesystem::file_size(file), 58U + both.size() * 4);
    std::filesystem::remove(file);

    // The file has just been removed, so reading it must throw.
    EXPECT_THROW(ReadWav(file), std::runtime_error);
}

}  // namespace
}  // namespace karn
