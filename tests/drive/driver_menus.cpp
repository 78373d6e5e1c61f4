/*
 * Finds its way through the menus by tapping buttons, which it knows by the start of their names.
 * Attempts are repeated through `WaitFor` and `Await`, so a button may appear late. `EnterLevel`
 * prepares the saved progress and the chapter table before it presses play; `Restart` takes
 * whichever step the current screen offers until a load begins.
 */
#include "drive/driver.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_io.h"
#include "game/core/progress/progress_manager.h"

namespace karn {
namespace {

constexpr std::string_view kStartButton = "Start";
constexpr std::string_view kPlayButton = "PlayButton";

// The first match wins, and case counts: "Start" doesn't find "Restart".
Ref<Button> FindTappable(std::string_view name) {
    for (const Ref<Button>& button : TappableButtons()) {
        if (button->object().name.starts_with(name)) return button;
    }
    return nullptr;
}

void SaveProgressAt(const std::string& levelName) {
    // Loaded first, so that saving keeps the rest of the progress.
    ProgressIO::Load();
    ProgressIO::data().lastLevelReached = ProgressIO::data().lastLevelPlayed = levelName;
    ProgressIO::Save();
}

// The menus load levels only by name, from the table. It takes its namesake's place, or ends its chapter.
void AddToChapterTable(LevelData& level) {
    std::vector<LevelManager::ChapterObj>& chapters = LevelManager::Instance().levelEntries;
    // The last chapter is the fallback when no listed level shares the `chapterId`; the table must
    // not be empty.
    LevelManager::ChapterObj* home = &chapters.back();
    for (LevelManager::ChapterObj& chapter : chapters) {
        for (Ref<LevelData>& listed : chapter.levels) {
            if (listed->chapterId == level.chapterId) home = &chapter;
            if (listed->levelName != level.levelName) continue;
            // The file just loaded replaces the listed level of that name, so play starts this
            // one.
            listed = level;
            return;
        }
    }
    home->levels.emplace_back(level);
    ProgressManager::Instance().SetLastLevelPlayed(level.levelName);
}

}  // namespace

void Driver::Tap(const Button& button) {
    Tap(button.object().Get<Rect>()->ScreenCenter());
}

// True means that a button was found and tapped, not that the tap had an effect.
bool Driver::TryPress(std::string_view name) {
    const Ref<Button> button = FindTappable(name);
    if (button) Tap(*button);
    return static_cast<bool>(button);
}

void Driver::Press(std::string_view name) {
    // The tap happens inside the condition: each round looks for the button, and the first find
    // ends the wait.
    if (WaitFor([&] { return TryPress(name); })) return;
    std::string names;
    for (const Ref<Button>& button : TappableButtons()) names += " " + button->object().name;
    throw DriveFailure(
        Format("no button \"{}\" on the screen \"{}\"; it has:{}", name, CurrentScreen(), names));
}

void Driver::EnterLevel(const std::string& file) {
    LevelData& level = Load<LevelData>(file);
    if (level.levelName.empty()) level.levelName = level.name();
    SaveProgressAt(level.levelName);

    Press(kStartButton);
    // Must come before play is pressed, which looks the level up in the table.
    AddToChapterTable(level);
    Press(kPlayButton);
    const LevelManager& levels = LevelManager::Instance();
    Await("the level to load", [&] { return levels.curLevelData && !levels.levelLoading; });
}

void Driver::Restart() {
    // A tap in the middle gets past what has no button: a dialog's line, a hint, the end screen.
    const auto stepTowardTheMenu = [this] {
        // Only these two start a load and end the search. From play, one round taps "Pause" and
        // returns false, and a later round finds "Restart".
        if (TryPress("Restart") || TryPress(kPlayButton)) return true;
        if (TryPress("Resume") || TryPress("No") || TryPress("Pause") || TryPress(kStartButton)) return false;
        if (CurrentScreen() == "none" || CurrentScreen() == "credits") Tap(ScreenSize() / 2);
        Wait(0.3f);
        return false;
    };
    LiftAll();
    Await("the way to a restart", stepTowardTheMenu, 3 * kPatience);
    const LevelManager& levels = LevelManager::Instance();
    // Waits for the start first: `levelLoading` may still be false right after the tap, and the
    // second wait would then pass at once.
    Await("the load to begin", [&] { return levels.levelLoading; });
    Await("the load to end", [&] { return !levels.levelLoading; });
}

}  // namespace karn
