#pragma once

#include <vector>

#include "game/core/level/level_manager.h"

namespace karn {

/// The first entry whose `envType` is the current level's; the very first when there is none.
template <class Entry>
const Entry& ForCurrentEnv(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (entry.envType == LevelManager::Instance().CurEnvType()) return entry;
    }
    return entries.at(0);
}

}  // namespace karn
