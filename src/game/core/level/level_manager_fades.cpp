// The ways into a load, and the end of the game.
#include "engine/system/log.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

using Constants::LEVEL_FADE_DUR;

// Leaves the click blocker on; the load switches it off once its fade-in is over.
void CoverScreen(Color color) {
    UIManager& ui = UIManager::Instance();
    ui.clickBlocker->SetActive(true);
    ui.FadeOut({.duration = LEVEL_FADE_DUR, .disable = true, .color = color});
}

}  // namespace

// The old levels are destroyed on this route, since `disable` is passed as false.
void LevelManager::FadeOutAndLoadLevel(std::string_view levelName, Action postFunc, Color color) {
    const Ref<LevelData> level = FindLevel(levelName);
    if (!level) return;
    SetDestination(level);
    FadeOutAndLoadLevel(std::move(postFunc), /*disable=*/false, color);
}

void LevelManager::FadeOutAndLoadLevel(Action postFunc, bool disable, Color color) {
    StartRoutine(FadeOutRoutine(std::move(postFunc), disable, color));
}

// `_destination` is read after the wait, so a `SetDestination` made during the 0.8 seconds of the
// fade decides which level loads. The two zeros mean the standard fade length and no extra delay.
Routine LevelManager::FadeOutRoutine(Action postFunc, bool disable, Color color) {
    CoverScreen(color);
    co_await RealSeconds(LEVEL_FADE_DUR);
    LoadLevelAndFadeIn(_destination, 0, 0, postFunc, disable);
}

void LevelManager::FadeOutAndLoadNextChapter() {
    StartRoutine(ChapterFadeRoutine());
}

// Covers the screen, shows the title card, covers it again and then loads. The name is taken once
// at the start and decides both the colour and whether a card appears: "level_04_02" goes through
// white with a card, while "level_06_02" goes through white without one.
Routine LevelManager::ChapterFadeRoutine() {
    // The ways into and out of the ghost world, and the very end, go through white.
    const std::string levelName = CurLevelName();
    const bool white = levelName.starts_with("level_04") || levelName.starts_with("level_05") ||
                       levelName == Constants::LAST_LEVEL;
    const Color color = white ? kWhite : kClear;
    CoverScreen(color);
    // The fade itself takes 0.8 seconds, so the screen then stays covered for another 1.5 seconds
    // in white or 0.5 otherwise.
    co_await RealSeconds(white ? 2.3f : 1.3f);

    // For names that start with "level_06" the card is skipped and control goes straight to
    // `LoadNextChapter`.
    if (!levelName.starts_with("level_06")) {
        UIManager::Instance().LoadChapterTitleScreen(CurChapterId() + 1, white);
        UIManager::Instance().FadeIn(LEVEL_FADE_DUR);
        // Includes the fade-in of 0.8 seconds, so the card stands fully visible for about 2.
        co_await RealSeconds(2.8f);

        CoverScreen(color);
        co_await RealSeconds(LEVEL_FADE_DUR);
        UIManager::Instance().DisableEntireUI(/*skipBG=*/false);
    }
    LoadNextChapter(0, 0);
}

// With four entries, entry 2 leads to the first level of entry 3, while entry 3 gives 4, which is
// past the end and so ends the game.
void LevelManager::LoadNextChapter(float fadeDur, float fadeDelay) {
    const int entry = CurChapterEntry();
    if (entry < 0) return;
    if (const auto next = static_cast<size_t>(entry) + 1; next < levelEntries.size()) {
        return LoadLevelAndFadeIn(levelEntries[next].levels.at(0), fadeDur, fadeDelay, {}, false);
    }

    // Stops scaled game time. Waits made with `RealSeconds` don't depend on it.
    Time().scale = 0;
    curLevelData = nullptr;
    SoundManager::Instance().KillAll();
    SoundManager::Instance().PlayMusicClip("start", {.dur = 2});
    UIManager::Instance().LoadEndScreen();
    LogWarning("Last chapter reached.");
}

// At the first entry this only logs, and with no current chapter it does nothing. The subtraction
// is reached only for entries above 0, so the index can't wrap round.
void LevelManager::LoadPrevChapter() {
    const int entry = CurChapterEntry();
    if (entry == 0) LogWarning("First chapter reached.");
    if (entry > 0)
        LoadLevelAndFadeIn(levelEntries[static_cast<size_t>(entry) - 1].levels.at(0), 0, 0, {}, false);
}

}  // namespace karn
