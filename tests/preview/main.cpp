// karn-preview: draws a template to a PNG, for whoever builds models.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "backend/gl/offscreen.h"
#include "engine/engine.h"
#include "engine/system/log.h"
#include "game/game.h"
#include "preview.h"

// Fills `options` from the command line, then draws with an engine that lives only inside the
// `try`. Returns 0 once the picture is written, 2 when an exception ends the work, and CLI11's own
// code when the arguments don't parse.
int main(int argc, char** argv) {
    using namespace karn;
    PreviewOptions options;
    std::string output = "preview.png";
    std::string content = KARN_SOURCE_DIR "/content";
    // CLI11 fills a pair from one argument, so the size takes this detour and is copied back after
    // parsing. It starts from the defaults of `options`, which therefore hold when `--size` is not
    // given.
    std::pair size{options.width, options.height};

    CLI::App app("Draws a template, without running the game's behaviours.");
    app.add_option("template", options.subject, "A path in content/templates, or a .json file")->required();
    app.add_option("-o,--output", output, "The PNG to write");
    // The range holds for each of the two numbers, not for their product.
    app.add_option("--size", size, "Of one picture, as 1280x720; from 4:3 to 21:9")
        ->delimiter('x')
        ->check(CLI::Range(16, 4096));
    app.add_flag("--game", options.gameView, "The game's distance and haze, in place of a view that fits");
    app.add_option("--focus", options.focus, "The point looked at, as x,y,z")->delimiter(',')->expected(3);
    app.add_option("--yaw", options.yaws, "One picture for each, as 30,120")->delimiter(',');
    app.add_option("--tilt", options.tilt, "Degrees down");
    app.add_option("--zoom", options.zoom, "Comes that many times nearer")->check(CLI::PositiveNumber);
    app.add_option("--stage", options.stage, "A template of air and lights, which turns with the camera");
    app.add_option("--palette", options.palette,
                   "A template, such as a level's world, to take the atmosphere from");
    app.add_option("--clip", options.clip, "Poses the animators with this clip");
    app.add_option("--times", options.times, "One picture at each, in rising seconds, as 0,0.2,0.4")
        ->delimiter(',');
    app.add_flag("--play", options.playParticles, "Plays every particle system");
    app.add_flag("--turning", options.turning, "The look while the world turns");
    app.add_option("--content", content, "The content folder");
    // Returns from `main` on a bad argument or a request for help, before any context or engine is
    // made.
    CLI11_PARSE(app, argc, argv);
    std::tie(options.width, options.height) = size;

    try {
        // The order matters: the context is made first and, as locals go in reverse, destroyed
        // last, so the engine and the renderer have it for their whole lives.
        const OffscreenContext context;
        const Engine engine(
            {.contentFolder = content,
             .displaySize = {static_cast<float>(options.width), static_cast<float>(options.height)}});
        RegisterGame();
        GlRenderer renderer;
        WritePng(output, Preview(options, renderer));
        std::printf("%s: %d draw calls, %d triangles\n", output.c_str(), renderer.stats().drawCalls,
                    renderer.stats().triangles);
    } catch (const std::exception& fault) {
        // The message goes to the error stream, apart from the statistics on the standard output.
        std::fprintf(stderr, "%s\n", fault.what());
        return 2;
    }
}
