#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/system/log.h"
#include "platform/desktop/window.h"

namespace karn {
namespace {

constexpr const char* kControls =
    "Drag with the left button, or one finger, to walk. Drag with the right button, with space and the left\n"
    "button, or with two fingers, to turn the world.";

/// Takes over a path that SDL allocated; empty when there was none.
std::string TakePath(char* path) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    return owned ? owned.get() : "";
}

/// Beside the program, if it was shipped that way, or else in the tree that it was built from.
std::string UsualContentFolder() {
    const std::string beside = TakePath(SDL_GetBasePath()) + "content";
    return std::filesystem::is_directory(beside) ? beside : KARN_CONTENT_DIR;
}

// A folder that cannot be made shows later, as an error line when the game saves.
std::string PrepareDataFolder(const std::string& chosen) {
    std::string folder = chosen.empty() ? TakePath(SDL_GetPrefPath(nullptr, "karn")) : chosen;
    if (folder.empty()) folder = "karn-data";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace
}  // namespace karn

int main(int argc, char** argv) {
    using namespace karn;
    Host host{.contentFolder = UsualContentFolder(),
              .seed = std::random_device()(),
              .usesMouse = true,
              .openLink = OpenInBrowser};
    std::pair<int, int> size{1280, 720};
    bool fullScreen = false;

    CLI::App app("Karn: carry the light, turn the world.", "karn");
    app.footer(kControls);
    app.set_version_flag("--version", Format("karn {}", AppVersion()));
    app.add_option("--size", size, "The window, as WxH (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(180, 8192));
    app.add_flag("--fullscreen", fullScreen, "Fill the display");
    app.add_option("--data", host.dataFolder, "The folder of saved progress (~/.local/share/karn)");
    app.add_option("--content", host.contentFolder, "The game's content folder")
        ->check(CLI::ExistingDirectory);

    try {
        app.parse(argc, argv);
        Window window(size.first, size.second, fullScreen);
        host.dataFolder = PrepareDataFolder(host.dataFolder);
        host.displaySize = window.size();
        Shell shell(host);
        window.Run(shell);
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "karn: " << error.what() << '\n';
        return 1;
    }
}
