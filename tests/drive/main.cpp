// karn-drive: plays a script on the real game. README.md beside this file is its manual.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "drive/content_check.h"
#include "drive/offscreen_viewer.h"
#include "drive/script.h"
#include "drive/stop_views.h"
#include "drive/temporary_folder.h"
#include "engine/content/library.h"
#include "engine/system/storage.h"
#include "game/game.h"

namespace karn {
namespace {

// What the process returns: kFailed for play that broke off or logged an error, and for exceptions
// with no handler of their own in main; kBadInput for options, scripts or content that were
// refused.
enum ExitStatus { kHeld = 0, kFailed = 1, kBadInput = 2 };

struct Options {
    Host host{.contentFolder = KARN_CONTENT_DIR};
    std::string script;
    std::string level;
    std::string levelFile;
    std::pair<int, int> size{1280, 720};
    float fps = 60;
    // With 0 no frame is drawn by itself; --draw sets 1, and --draw-every refuses 0.
    int drawEvery = 0;
    std::string viewEach;
    std::string shotEach;
    bool lazy = false;
    bool quiet = false;
};

void DescribeOptions(CLI::App& app, Options& options) {
    app.add_option("FILE", options.script, "The script, or - for standard input")->required();
    CLI::Option* level = app.add_option("--level", options.level, "Start in this level, through the menus");
    app.add_option("--level-file", options.levelFile, "The same, for a level file anywhere")
        ->check(CLI::ExistingFile)
        ->excludes(level);
    app.add_option("--data", options.host.dataFolder, "The folder of saved progress (a fresh one)");
    app.add_option("--content", options.host.contentFolder, "The content folder")
        ->check(CLI::ExistingDirectory);
    // A value such as 800x600 is split at the x, and the range is checked on each of the two
    // numbers.
    app.add_option("--size", options.size, "The display, as WxH (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    app.add_option("--seed", options.host.seed, "Seeds the game and the monkey (1)");
    // The lower bound also keeps Play from dividing by zero.
    app.add_option("--fps", options.fps, "Frames to a second of play (60)")->check(CLI::Range(10, 1000));
    app.add_flag_callback(
        "--draw", [&options] { options.drawEvery = 1; }, "Draw every frame offscreen");
    app.add_option("--draw-every", options.drawEvery, "Draw every Nth frame")->check(CLI::PositiveNumber);
    app.add_option("--view-each", options.viewEach, "After every turn and walk, append a view to this file");
    app.add_option("--shot-each", options.shotEach,
                   "After every turn and walk, save the picture in this folder");
    app.add_flag("--lazy", options.lazy, "Check only the content that is used");
    app.add_flag("--quiet", options.quiet, "Log only warnings and worse");
}

int Complain(ExitStatus status, std::string_view problem) {
    std::cerr << "karn-drive: " << problem << '\n';
    return status;
}

// A fault in a hook comes again every frame; it is shown once in a row.
void RouteLog(bool quiet) {
    Service<Log>().sink = [quiet, last = std::string()](LogLevel level, const std::string& line) mutable {
        constexpr std::string_view kLabels[]{"", "warning: ", "error: ", "fault: "};
        // `last` holds only lines that were shown, so with --quiet an Info line between two equal
        // faults does not bring the second one back.
        if ((quiet && level == LogLevel::Info) || (level == LogLevel::Fault && line == last)) return;
        last = line;
        // The level's number picks the label, so kLabels must keep the order of LogLevel.
        std::cerr << kLabels[static_cast<int>(level)] << line << '\n';
    };
}

/// The file of content/levels to start in, which may be lent to the library for this run; or nothing.
std::string FirstLevel(const Options& options) {
    if (options.levelFile.empty()) return options.level;
    // For caves/deep.json the name is "deep", and the library gets the text as levels/deep.json.
    std::string name = std::filesystem::path(options.levelFile).stem();
    Service<Library>().Provide(Format("levels/{}.json", name), ReadWholeFile(options.levelFile).value_or(""));
    return name;
}

// The script goes on after an error or a fault, as the game does; the first line that saw one is named.
int Play(Engine& engine, const Options& options, const std::vector<Command>& script) {
    // The viewer is declared first because `stops` and `driver` both refer to it and must be gone
    // before it is.
    OffscreenViewer viewer(options.drawEvery);
    StopViews stops(viewer, options.viewEach, options.shotEach);
    Driver driver(engine);
    // At 60 frames to a second, a step is about 0.0167 seconds.
    driver.frameSeconds = 1 / options.fps;
    driver.viewer = &viewer;

    int status = kHeld;
    const auto watchLog = [&status](std::string_view place) {
        // The log's counts are read here but not reset, so the test of `status` is what keeps
        // every later line from being named too.
        if (status != kHeld || Service<Log>().errors + Service<Log>().faults == 0) return;
        status = Complain(kFailed, Format("{}: the game logged an error or a fault", place));
    };
    for (const Command& command : script) {
        try {
            command.run(driver);
            // Inside the try, so that a view or picture that fails ends the script just as a
            // failed command does.
            stops.After(command);
        } catch (const ContentError&) {
            // Caught ahead of the general handler, so that main can answer with kBadInput and not
            // kFailed.
            throw;
        } catch (const std::exception& failure) {
            status = Complain(kFailed, Format("{}: {}", command.place, failure.what()));
            break;
        }
        watchLog(command.place);
    }
    engine.Quit();
    // Catches what was logged while quitting, or by a script without commands.
    watchLog("at the end");
    return status;
}

// Takes a copy of the options, since it fills in the data folder and the display size itself.
int Run(Options options) {
    // The script is read before the engine exists, so a slip in it ends the run with no game
    // started. Standard input goes by "(input)" in errors; as that name has no folder, its
    // includes are looked for from the working directory.
    std::vector<Command> script =
        options.script == "-"
            ? ParseScript(std::string(std::istreambuf_iterator<char>(std::cin), {}), "(input)")
            : ReadScript(options.script);

    // Declared before the engine, so that it is destroyed after it. It stays empty when --data
    // names a folder.
    std::optional<TemporaryFolder> freshData;
    if (options.host.dataFolder.empty()) options.host.dataFolder = freshData.emplace().path();
    // Passing an error code keeps a folder that cannot be made from throwing here.
    std::error_code reportedBySaving;
    std::filesystem::create_directories(options.host.dataFolder, reportedBySaving);
    options.host.displaySize = {static_cast<float>(options.size.first),
                                static_cast<float>(options.size.second)};

    Engine engine(options.host);
    RouteLog(options.quiet);
    StartGame();
    // CheckLevel below gets only a name, so a level file has to be lent to the library first.
    const std::string level = FirstLevel(options);
    if (!options.lazy) {
        const std::set<std::string> problems = CheckAllContent();
        // Every problem is printed before the run is refused; coming from a set, they are sorted
        // and without repeats.
        for (const std::string& problem : problems) Complain(kBadInput, problem);
        if (!problems.empty()) return kBadInput;
    }
    if (!level.empty()) {
        // Done even with --lazy, since this level is sure to be used.
        CheckLevel(level);
        // Entering becomes the first step of the script, so that its failures are named like those
        // of a line. The step has no name, so StopViews passes over it.
        script.insert(script.begin(),
                      {"entering " + level, [level](Driver& driver) { driver.EnterLevel(level); }});
    }
    return Play(engine, options, script);
}

}  // namespace
}  // namespace karn

int main(int argc, char** argv) {
    using namespace karn;
    Options options;
    CLI::App app("Plays Karn by touches, from a script.", "karn-drive");
    DescribeOptions(app, options);
    try {
        app.parse(argc, argv);
        return Run(options);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, one for which exit gives 0.
        return app.exit(error) == 0 ? kHeld : kBadInput;
    } catch (const ScriptError& error) {
        return Complain(kBadInput, error.what());
    } catch (const ContentError& error) {
        return Complain(kBadInput, error.what());
    } catch (const std::exception& error) {
        return Complain(kFailed, error.what());
    }
}
