// karn-meter: measures a recording of the game's mix, as karn-drive --record makes it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "mix/loudness.h"
#include "mix/ticks.h"

// Prints one JSON object built up in pieces: the figures of the whole mix, then those of the part
// and of the beats where their files are given. An exception ends it with code 2 and a message on
// stderr.
int main(int argc, char** argv) {
    using namespace karn;
    // An option that is not given leaves its string empty, which decides below whether its figures
    // are printed.
    std::string mix;
    std::string part;
    std::string rest;
    std::string beats;
    std::string over;
    CLI::App app("Prints the loudness, peaks and ticks of a WAV file, as a line of JSON.", "karn-meter");
    app.add_option("FILE", mix, "The whole mix")->required()->check(CLI::ExistingFile);
    CLI::Option* partOption =
        app.add_option("--part", part, "One part of that mix, recorded alone, whose onsets are measured")
            ->check(CLI::ExistingFile);
    app.add_option("--rest", rest, "The rest of the mix, without the part")
        ->check(CLI::ExistingFile)
        ->needs(partOption);
    // Ties the pair the other way too, so neither file comes alone. It stands after --rest is
    // added because the name is looked up at once.
    partOption->needs("--rest");
    CLI::Option* beatsOption =
        app.add_option("--beats", beats, "Another part of the mix, recorded alone, whose beats are measured")
            ->check(CLI::ExistingFile);
    app.add_option("--over", over, "The part that the beats are measured against, such as the music")
        ->check(CLI::ExistingFile)
        ->needs(beatsOption);
    beatsOption->needs("--over");
    // Returns from main on a bad command line, and after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        const Recording sound = ReadWav(mix);
        const Loudness loudness = Measure(sound);
        // Leaves the ticks array open for the loop. Silence still prints as numbers, -70 and -300,
        // since the measures keep the logarithm from reaching minus infinity.
        std::printf(R"({"integrated": %.2f, "truePeak": %.2f, "maxSample": %.2f, "clipped": %zu, "ticks": [)",
                    loudness.integrated, loudness.truePeak, loudness.maxSample, loudness.clipped);
        const std::vector<Tick> ticks = Ticks(sound);
        for (size_t i = 0; i < ticks.size(); ++i)
            std::printf(R"(%s{"at": %.4f, "step": %.4f, "around": %.4f})", i ? ", " : "", ticks[i].seconds,
                        ticks[i].step, ticks[i].around);
        std::printf("]");
        if (!part.empty()) {
            const std::vector<double> margins = OnsetMargins(ReadWav(part), ReadWav(rest));
            // Positive margins mean that the rest is louder. With no onsets both percentiles print
            // as 0, so read them together with the count.
            std::printf(R"(, "onsets": %zu, "marginMedian": %.2f, "marginP90": %.2f)", margins.size(),
                        Percentile(margins, 50), Percentile(margins, 90));
        }
        if (!beats.empty()) {
            std::vector<double> unders;
            for (const Beat& beat : Beats(ReadWav(beats), ReadWav(over))) unders.push_back(beat.under);
            std::printf(R"(, "beats": %zu)", unders.size());
            // Left out when there are no beats, as a 0 would read as beats level with the other
            // part.
            if (!unders.empty()) std::printf(R"(, "beatsUnderMedian": %.2f)", Percentile(unders, 50));
        }
        std::printf("}\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "karn-meter: %s\n", error.what());
        return 2;
    }
}
