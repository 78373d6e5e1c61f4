/*
 * Answers questions about the list of levels and the current one, and clears the built levels
 * away. Most answers depend on `curLevelData`, which is null between `DeleteAllLevels` and the
 * next build, so the queries have a fallback for that time. Changing level is done by the fade and
 * load methods, which use these lookups to choose a target.
 */
#include "game/core/level/level_manager.h"

#include "engine/content/fields.h"
#include "game/control/player/char_player.h"
#include "game/core/progress/progress_manager.h"

namespace karn {

void LevelManager::ChapterObj::Describe(Fields& fields) {
    fields("levels", levels);
}

void LevelManager::Describe(Fields& fields) {
    fields("debugMode", debugMode);
    fields("enableAllLevels", enableAllLevels);
    fields("levelRoot", levelRoot);
    fields("levelEntries", levelEntries);
}

void LevelManager::OnCreated() {
    RegisterInstance();
    // Only the outer list is checked here; `FirstLevelName` and `CurChapterEntry` use `at(0)` and
    // throw if a chapter they look at has no levels.
    if (levelEntries.empty()) throw Fault("No entry level provided!");
}

std::string LevelManager::CurLevelName() const {
    return curLevelData ? curLevelData->levelName : ProgressManager::Instance().LastLevelPlayed();
}

std::string LevelManager::CurChapterName() const {
    return curLevelData ? Format("chapter_{}", curLevelData->chapterId) : "";
}

// Searches for the level itself, not for its chapter number, so the result is an index: a level
// found in the first entry gives 0 even if its `chapterId` is 1.
int LevelManager::CurChapterPhysicalId() const {
    for (size_t i = 0; curLevelData && i < levelEntries.size(); ++i) {
        const auto& levels = levelEntries[i].levels;
        if (std::find(levels.begin(), levels.end(), curLevelData) != levels.end()) return static_cast<int>(i);
    }
    return -1;
}

std::string LevelManager::FirstLevelName() const {
    return levelEntries.at(0).levels.at(0)->levelName;
}

std::vector<Ref<LevelData>> LevelManager::AllLevels() const {
    std::vector<Ref<LevelData>> all;
    for (const ChapterObj& chapter : levelEntries)
        all.insert(all.end(), chapter.levels.begin(), chapter.levels.end());
    return all;
}

// Goes through a fresh list in play order, so the first match wins if a name occurs twice. Callers
// must allow for null.
Ref<LevelData> LevelManager::FindLevel(std::string_view levelName) const {
    for (const Ref<LevelData>& level : AllLevels()) {
        if (level->levelName == levelName) return level;
    }
    return nullptr;
}

void LevelManager::DeleteAllLevels(bool disable) {
    // Neither she nor her crystal, which may be resting on a machine, must go with the level.
    CharPlayer::Instance().ResetParent();
    // Comes before the loop, while the machines that the crystal may rest on still exist.
    CharPlayer::Instance().SetArrowFly(false);
    for (const Ref<Object>& level : levelRoot->children()) {
        if (disable) {
            // A hidden level stays under `levelRoot` with its name, and the next build of that
            // name switches it on again instead of creating it.
            level->SetActive(false);
        } else {
            Destroy(level);
        }
    }
    curLevelData = nullptr;
}

/// The first entry that begins with a level of the current chapter, or -1.
int LevelManager::CurChapterEntry() const {
    // Looks only at the first level of each entry. While no level is current the id sought is -1,
    // and the chapter changes do nothing when this returns -1.
    for (size_t i = 0; i < levelEntries.size(); ++i) {
        if (levelEntries[i].levels.at(0)->chapterId == CurChapterId()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace karn
