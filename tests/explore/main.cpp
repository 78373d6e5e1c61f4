// karn-explore: tries everything that a player can do in a level. README.md beside this file is its manual.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "drive/content_check.h"
#include "drive/temporary_folder.h"
#include "engine/content/library.h"
#include "engine/graphics/particle_system.h"
#include "engine/system/storage.h"
#include "findings.h"
#include "game/core/state_machine.h"
#include "game/game.h"

namespace karn {
namespace {

// A level that is found wanting gives 1; a wrong command line or a failure that stops the run
// gives 2.
enum ExitStatus { kSound = 0, kFlawed = 1, kBadInput = 2 };

// The help texts below quote the defaults as plain words, so a default that changes here, such as
// 12 frames a second, must change there too.
struct Options {
    Host host{.contentFolder = KARN_CONTENT_DIR};
    std::string level;
    float fps = 12;
    Limits limits;
    Puzzle::Rules rules;
};

// The app keeps references into the options, which must therefore outlive the call to parse.
void DescribeOptions(CLI::App& app, Options& options) {
    app.add_option("LEVEL", options.level, "A level's name, or a level file anywhere")->required();
    app.add_option("--content", options.host.contentFolder, "The content folder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--states", options.limits.states, "Stop at so many states (20000)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.limits.seconds, "Stop after so long (120)")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.limits.jobs, "Processes at work at once (1)")
        ->check(CLI::PositiveNumber);
    app.add_option("--fps", options.fps, "Frames to a second of play (12)")->check(CLI::Range(10, 1000));
    app.add_flag("--half-turns", options.rules.halfTurns, "Also try two quarters in quick succession");
    app.add_flag("--every-tile", options.rules.everyTile, "Tell plain tiles apart");
}

int Run(Options options) {
    // Declared before the engine so that the folder outlasts it, since locals are destroyed in
    // reverse order.
    const TemporaryFolder data;
    options.host.dataFolder = data.path();
    Engine engine(options.host);
    Service<Log>().sink = [](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Error) std::cerr << line << '\n';
    };
    StartGame();
    // A bare name and a path both come down to the stem: levels/cave.json gives cave. A readable
    // file is handed to the library under that name before CheckLevel and EnterLevel, which are
    // given the name alone.
    const std::string name = std::filesystem::path(options.level).stem();
    if (const auto text = ReadWholeFile(options.level))
        Service<Library>().Provide(Format("levels/{}.json", name), *text);
    CheckLevel(name);

    Driver driver(engine);
    driver.frameSeconds = 1 / options.fps;
    driver.EnterLevel(name);
    // Puzzle reads the loaded level in its constructor, so it has to wait for this.
    driver.Await("play to begin", [] { return StateMachine::Instance().state == GameState::Playing; });
    // Nobody watches, and they take a good part of each frame.
    for (const Ref<Object>& top : Service<Scene>().tops()) {
        for (const Ref<ParticleSystem>& particles : top->GetAllBelow<ParticleSystem>(true))
            particles->Switch(false);
    }
    Puzzle puzzle(driver, options.rules);
    const Graph graph = Search(puzzle, options.limits);
    // WriteFindings stands first so that the report is written even when logged faults alone make
    // the level flawed.
    return WriteFindings(graph, puzzle, std::cout) && Service<Log>().faults == 0 ? kSound : kFlawed;
}

}  // namespace
}  // namespace karn

int main(int argc, char** argv) {
    using namespace karn;
    Options options;
    CLI::App app("Looks for the dead ends and the shortest solution of a level of Karn.", "karn-explore");
    DescribeOptions(app, options);
    try {
        app.parse(argc, argv);
        return Run(options);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, so it counts as
        // success.
        return app.exit(error) == 0 ? kSound : kBadInput;
    } catch (const std::exception& error) {
        std::cerr << "karn-explore: " << error.what() << '\n';
        return kBadInput;
    }
}
