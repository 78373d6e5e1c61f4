#pragma once

#include <map>
#include <string>
#include <vector>

namespace karn {

/// All that the game keeps between runs.
struct PlayerProgress {
    std::string lastLevelReached;
    std::string lastLevelPlayed;
    /// By level name, the papers found there, each as chapter name + "_" + image name.
    std::map<std::string, std::vector<std::string>> bonusCollectables;

    bool operator==(const PlayerProgress&) const = default;
};

}  // namespace karn
