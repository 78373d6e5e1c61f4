/*
 * Records how the game looks at each stop of a script: after a turn or walk, a report goes to one
 * file, a numbered picture to a folder, or both. Play calls After once a command has run without
 * throwing.
 */
#include "drive/stop_views.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/graphics/camera.h"
#include "game/control/player/char_player.h"

namespace karn {
namespace {

// "release" ends a held turn and so counts as one; "hold" is left out.
constexpr std::array<std::string_view, 3> kTurns{"turn", "swipe", "release"};
constexpr std::array<std::string_view, 3> kWalks{"walk", "approach", "push"};

bool IsAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

StopViews::StopViews(Viewer& viewer, const std::string& viewFile, std::string shotFolder)
    : _viewer(viewer), _shotFolder(std::move(shotFolder)) {
    if (!viewFile.empty()) {
        // Opened for appending, so views of earlier runs are kept.
        _views.open(viewFile, std::ios::app);
        if (!_views) throw DriveFailure(Format("{}: cannot be written", viewFile));
    }
    if (!_shotFolder.empty()) std::filesystem::create_directories(_shotFolder);
}

void StopViews::After(const Command& command) {
    const bool turn = IsAmong(command.name, kTurns);
    // Without a player or main camera there is nothing to view, and the stop is not counted.
    if ((!turn && !IsAmong(command.name, kWalks)) || !CharPlayer::InstanceOrNone() || !Camera::Main()) return;
    const std::string level = ReadStatus().Text("level");
    // The place "a.txt:12: walk 3 4" splits into "a.txt:12" and "walk 3 4"; the picture's name
    // then takes the 12.
    const size_t end = command.place.find(": ");
    const std::string at = command.place.substr(0, end);
    ++_count;

    if (_views.is_open()) {
        Report stop;
        stop.AddText("level", level);
        stop.AddText("stop", turn ? "turn" : "walk");
        stop.AddText("at", at);
        stop.AddText("command", end == std::string::npos ? "" : command.place.substr(end + 2));
        _viewer.TakeView(stop);
        _views << stop.Json() << std::endl;
    }
    if (!_shotFolder.empty()) {
        const std::string line = at.substr(at.rfind(':') + 1);
        _viewer.SavePicture(Format("{}/{:03}_{}_{}.png", _shotFolder, _count, level, line));
    }
}

}  // namespace karn
