#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/system/service.h"

namespace karn {

/// What the platform gives the engine when it starts.
struct Host {
    std::string contentFolder;
    std::string dataFolder;        // survives between runs
    Vec2 displaySize{1920, 1080};  // real pixels, either way up; only its shape counts
    uint64_t seed = 1;
    bool isAndroid = false;
    bool usesMouse = false;  // a mouse, not a finger, is the pointer
    std::function<void(const std::string& url)> openLink;
    /// Called after a file of the data folder changed.
    std::function<void()> dataChanged;
};

/// What the game asks of the platform, which reads it every frame.
struct Application {
    Host host;
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool screenMaySleep = true;
};

inline Application& App() {
    return Service<Application>();
}

inline constexpr float kScreenHeight = 1080;

/// The one landscape screen that the game sees: 1080 high, from 4:3 to 21:9, counted from the bottom left.
Vec2 ScreenSize();

std::string_view AppVersion();

/// Hands an http or https address to the system's browser; anything else is refused with an error line.
void OpenLink(const std::string& url);

}  // namespace karn
