/*
 * Holds the player's furthest and latest level in two members and mirrors them in the ProgressIO
 * record, while the found keys live in that record alone. LoadProgress copies the names from the
 * record into the members, and SaveProgress copies them back through the getters. A name that is
 * no longer a level is therefore replaced by the first level before it is written. Code that
 * changes the members must save for the file to follow.
 */
#include "game/core/progress/progress_manager.h"

#include <algorithm>

#include "engine/system/log.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_io.h"
#include "game/ui/debug/debug_display.h"

namespace karn {
namespace {

// The name is replaced in place, so merely asking for a level through a getter can change the
// member behind it.
const std::string& OrFirstLevel(std::string& levelName) {
    const LevelManager& levels = LevelManager::Instance();
    if (!levels.FindLevel(levelName)) levelName = levels.FirstLevelName();
    return levelName;
}

bool Holds(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Looks before it reads, so asking about a level without finds does not add an empty entry to the
// map.
std::vector<std::string> KeysOf(const std::string& levelName) {
    const auto& levels = ProgressIO::data().bonusCollectables;
    return levels.contains(levelName) ? levels.at(levelName) : std::vector<std::string>{};
}

}  // namespace

void ProgressManager::OnCreated() {
    RegisterInstance();
    LoadProgress();
}

void ProgressManager::LoadProgress(bool /*log*/) {
    ProgressIO::Load();
    _lastLevelReached = ProgressIO::data().lastLevelReached;
    _lastLevelPlayed = ProgressIO::data().lastLevelPlayed;
    LogInfo("Progress loaded!");
}

void ProgressManager::SaveProgress() {
    ProgressIO::data().lastLevelReached = LastLevelReached();
    ProgressIO::data().lastLevelPlayed = LastLevelPlayed();
    if (ProgressIO::Save()) LogInfo("Progress saved!");
}

void ProgressManager::ClearProgress() {
    ProgressIO::data() = {};
    _lastLevelReached.clear();
    _lastLevelPlayed.clear();
    if (!ProgressIO::Save()) return;  // reading back would only bring the old progress again
    LoadProgress();
    LogInfo("Progress Cleared");
}

void ProgressManager::SetLastLevel(std::string_view levelName) {
    const LevelManager& manager = LevelManager::Instance();
    const std::vector<Ref<LevelData>> levels = manager.AllLevels();
    const auto placeOf = [&](std::string_view name) {
        // A name that is not in the list gives end().
        return std::find(levels.begin(), levels.end(), manager.FindLevel(name));
    };
    // The first test keeps an unknown name from counting as further than every level. With levels
    // A, B, C and B reached, loading A leaves B as reached and makes A the one played.
    if (placeOf(levelName) != levels.end() && placeOf(levelName) > placeOf(_lastLevelReached))
        _lastLevelReached = levelName;
    _lastLevelPlayed = levelName;
}

std::string ProgressManager::LastLevelReached() {
    return OrFirstLevel(_lastLevelReached);
}

std::string ProgressManager::LastLevelPlayed() {
    return OrFirstLevel(_lastLevelPlayed);
}

bool ProgressManager::IsFirstTime() {
    // Stays true until a level beyond the first has been reached, not just on the first launch.
    return LastLevelReached() == LevelManager::Instance().FirstLevelName();
}

bool ProgressManager::HasBonusCollectable(const std::string& levelName, std::string_view encodeString) const {
    return Holds(KeysOf(levelName), encodeString);
}

bool ProgressManager::HasBonusCollectable(std::string_view encodeString) const {
    const auto& levels = ProgressIO::data().bonusCollectables;
    return std::any_of(levels.begin(), levels.end(),
                       [&](const auto& level) { return Holds(level.second, encodeString); });
}

void ProgressManager::SaveBonusCollectable(const std::string& levelName, std::string_view encodeString) {
    // The index operator creates the level's list if this is its first find.
    std::vector<std::string>& keys = ProgressIO::data().bonusCollectables[levelName];
    if (!Holds(keys, encodeString)) keys.emplace_back(encodeString);
    SaveProgress();
    if (const Ref<DebugDisplay> display = DebugDisplay::InstanceOrNone()) display->UpdateCollectableInfo();
}

std::vector<std::string> ProgressManager::BonusCollecetables() const {
    return KeysOf(LevelManager::Instance().CurLevelName());
}

}  // namespace karn
