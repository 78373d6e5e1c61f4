/*
 * Writes the level and its collectables into text lines whenever the post-load event comes, and
 * shows or hides the overlay once, at start, by the debug flag. Both updates read the managers
 * afresh, so no level state is kept here. The scene line changes when a caller hands in its text.
 */
#include "game/ui/debug/debug_display.h"

#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "engine/system/text.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/ui/screens/chapter_scroll_screen.h"

namespace karn {
namespace {

void Show(Text& line, std::string text) {
    line.text = std::move(text);
    // The text must be set first, because the preferred size is measured from it.
    line.rect().SetSize(line.preferredSize());
}

}  // namespace

void DebugDisplay::Describe(Fields& fields) {
    fields("root", root);
    fields("levelInfo", levelInfo);
    fields("collectableInfo", collectableInfo);
    fields("igcInfo", igcInfo);
    fields("chapterScrollScreen", chapterScrollScreen);
}

void DebugDisplay::OnEnabled() {
    Listen(LevelManager::postLevelLoadedEvent, &DebugDisplay::UpdateLevelInfo);
    Listen(LevelManager::postLevelLoadedEvent, &DebugDisplay::UpdateCollectableInfo);
}

void DebugDisplay::OnStarted() {
    root->SetActive(LevelManager::Instance().debugMode);
}

bool DebugDisplay::Receive(const Message& message) {
    if (message.name != "UnlockAllLevels") return false;
    UnlockAllLevels();
    return true;
}

void DebugDisplay::UpdateLevelInfo() {
    const Ref<LevelData> level = LevelManager::Instance().CurLevelData();
    // Without a current level the line is emptied, so that it does not go on naming the old one.
    Show(*levelInfo, level ? Format("Chapter {0} : Level: {1}", level->chapterId, level->subName) : "");
}

void DebugDisplay::UpdateCollectableInfo() {
    std::string keys;
    // The separator goes in front of a key once something has been written, so "a" and "b" give
    // "a, b" with no comma at the end.
    for (const std::string& key : ProgressManager::Instance().BonusCollecetables())
        keys += (keys.empty() ? "" : ", ") + key;
    Show(*collectableInfo, Format("Collectables [{0}]: ", LevelManager::Instance().CurLevelName()) + keys);
}

void DebugDisplay::UpdateIGCInfo(const std::string& text) {
    Show(*igcInfo, text);
}

void DebugDisplay::UnlockAllLevels() {
    chapterScrollScreen->EnableAll();
}

}  // namespace karn
