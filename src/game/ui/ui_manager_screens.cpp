// What each screen shows, and the transition that leads to it.
#include "engine/system/clock.h"
#include "game/control/input_control.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/overlays/ui_chapter_title.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/screens/tutorial_scroll_screen.h"
#include "game/ui/title/ui_title_controller.h"
#include "game/ui/ui_anim.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

bool LevelExists() {
    return LevelManager::Instance().CurChapterId() != -1;
}

// Both conditions count: credits opened from the settings during any other level are not the
// ending.
bool InEndingCredits(const CreditScreen& credits) {
    return credits.endingCreditStarted && LevelManager::Instance().CurLevelName() == Constants::LAST_LEVEL;
}

void ShowBackdrop() {
    LevelLoader::Instance().SetBGEnabled(true);
}

void PlayStartMusic() {
    SoundManager::Instance().PlayMusicClip("start", {.dur = 4});
}

}  // namespace

// ---- Transitions

Action UIManager::TitleIdle() const {
    return {_titleAnim.get(), &UiTitleController::StartIdle};
}

// The idle animation waits for the very end, when the title has arrived. With `skipTitle` the
// title stays in place during the leaving half.
void UIManager::LoadStartMenu(bool skipTitle) {
    PlayStartMusic();
    NewSwitchRoutine(
        {.func = {this, &UIManager::LoadStartMenuInst}, .skipTitle = skipTitle, .postInFunc = TitleIdle()});
}

// Dark after 2.2 seconds, clear again after 3.4. The idle animation starts right after the layout
// step, because a fade shows the title at full size and there is no arrival to wait for.
void UIManager::LoadStartMenuFade() {
    PlayStartMusic();
    QueueSwitchRoutine({.func = {this, &UIManager::LoadStartMenuInst},
                        .fadeIn = true,
                        .fadeOut = true,
                        .dur = 1.2f,
                        .delay = 1,
                        .postFunc = TitleIdle()});
}

// With the splash screen already up, its other elements leave and the title stays. From anywhere
// else the picture fades out, and `skipTitle` then has no effect. The choice is made when the
// request is made, not when the layout changes.
void UIManager::LoadSettingsMenuFade() {
    NewSwitchRoutine({.func = {this, &UIManager::LoadSettingsMenuInst},
                      .fadeOut = !splashScreen->activeByItself(),
                      .skipTitle = true,
                      .postInFunc = TitleIdle()});
}

void UIManager::LoadSettingsMenuAnim() {
    NewSwitchRoutine({.func = {this, &UIManager::LoadSettingsMenuInst}, .postInFunc = TitleIdle()});
}

// False means that the request was dropped and play mode will not follow from it. Without `doOut`
// the layout changes with no leaving half; without `doIn` the fade is left as it is.
bool UIManager::LoadPlayMode(bool doOut, bool doIn, float delay) {
    return NewSwitchRoutine({.func = {this, &UIManager::LoadPlayModeInst},
                             .doIn = doIn,
                             .fadeIn = true,
                             .doOut = doOut,
                             .delay = delay});
}

void UIManager::LoadDeleteScreen() {
    NewSwitchRoutine({.func = {this, &UIManager::LoadDeleteScreenInst}});
}

void UIManager::LoadEndScreen() {
    QueueSwitchRoutine(
        {.func = {this, [this] { LoadCreditScreenInst(false, false, true); }}, .fadeIn = true});
}

// Touches during a transition are ignored, so one made while the end screen is still arriving does
// not dismiss it. The listener stays registered until LoadStartMenuInst removes it, so a later
// touch still works.
void UIManager::LeaveEndScreen() {
    if (!_switchRoutineRunning && !InputControl::Instance().touchCancelled()) LoadStartMenu();
}

void UIManager::LoadCreditScreen() {
    NewSwitchRoutine({.func = {this, [this] { LoadCreditScreenInst(true, false, true); }}, .fadeIn = true});
}

void UIManager::LoadChapterScreen(bool focusCurrent) {
    NewSwitchRoutine({.func = {this, [this, focusCurrent] { LoadChapterScreenInst(focusCurrent); }}});
}

void UIManager::LoadCollectableScreen() {
    NewSwitchRoutine({.func = {this, &UIManager::LoadCollectableScreenInst}});
}

void UIManager::LoadTutorialScreen() {
    NewSwitchRoutine({.func = {this, &UIManager::LoadTutorialScreenInst}});
}

void UIManager::SetLevelLoading(bool state, std::string levelName, float delay, Action postFunc) {
    if (!state) {
        LevelLoader::Instance().SetLevelLoading(false, true, levelName);
        postFunc();
        // Play mode follows every load, so a pause that slipped in ahead of this one must not outlast it.
        if (Time().scale == 0) StateMachine::Instance().ResumeGame();
        return;
    }

    // Both steps run only after the leaving half, when this call has long returned, so they
    // capture the name and the callback by value.
    const auto showOverlay = [levelName] { LevelLoader::Instance().SetLevelLoading(true, true, levelName); };
    const auto hideMenus = [this, postFunc] {
        DisableEntireUI(true);
        postFunc();
    };
    // The overlay goes up before the menus are hidden beneath it. There is no arriving half, and
    // SwitchRoutine leaves the click blocker up while the load lasts.
    NewSwitchRoutine(
        {.func = {this, showOverlay}, .doIn = false, .delay = delay, .postFunc = {this, hideMenus}});
}

// The order of the tests is the way back: a list screen or the credits lead to the settings, and
// the settings lead to play if a level is loaded. With no level, the settings fall through to the
// start menu, whose title is already in place. The result is also false when the request for play
// was dropped.
bool UIManager::LoadLastUI() {
    if (chapterScreen->object().activeByItself() || collectableScreen->object().activeByItself() ||
        tutorialScreen->object().activeByItself()) {
        LoadSettingsMenuAnim();
    } else if (creditScreen->object().activeByItself()) {
        LoadSettingsMenuFade();
    } else if (LevelExists() || _startGroup->activeInScene()) {
        return LoadPlayMode(true, true, 0);
    } else {
        LoadStartMenu(true);
    }
    return false;
}

// ---- Layouts

void UIManager::DisableEntireUI(bool skipBG) {
    for (const Ref<Object>& part :
         {_startGroup, _settingsGroup, cornerGroup, splashScreen, chapterTitleScreen, deleteScreen}) {
        part->SetActive(false);
    }
    chapterScreen->object().SetActive(false);
    collectableScreen->object().SetActive(false);
    tutorialScreen->object().SetActive(false);

    LevelLoader& loader = LevelLoader::Instance();
    // The position is kept only while the ending credits run without the backdrop. Credits opened
    // from a menu have one, and must not overwrite the place that LoadPlayModeInst resumes from.
    // The test has to precede the line that turns the backdrop off.
    if (InEndingCredits(*creditScreen) && !loader.IsBGEnabled()) creditScreen->SavePosition();
    creditScreen->object().SetActive(false);
    if (!skipBG) loader.SetBGEnabled(false);
}

// DisableEntireUI hides the whole group, so it must be switched on again before either button can
// show.
void UIManager::ShowCorner(bool pause, bool resume) {
    cornerGroup->SetActive(true);
    _pauseButton->SetActive(pause);
    _resumeButton->SetActive(resume);
}

void UIManager::LoadStartMenuInst() {
    DisableEntireUI(false);
    LevelLoader::Instance().SetLevelLoading(false, true);
    ShowBackdrop();
    splashScreen->SetActive(true);
    _startGroup->SetActive(true);
    ShowCorner(false, false);
    // Otherwise each touch on the start menu would load the start menu again.
    InputControl::touchReleasedEvent.Remove(this, &UIManager::LeaveEndScreen);
}

void UIManager::LoadSettingsMenuInst() {
    // Without a level the start music plays on through the settings.
    if (LevelExists()) SoundManager::Instance().Pause();
    _restartButton->SetActive(LevelExists());
    DisableEntireUI(false);
    ShowBackdrop();
    splashScreen->SetActive(true);
    _settingsGroup->SetActive(true);
    ShowCorner(false, false);
}

void UIManager::LoadPlayModeInst() {
    DisableEntireUI(false);
    ShowCorner(true, false);
    // An earlier exit may have shrunk the button, and play mode can be entered with no arriving
    // half to restore it.
    UIAnim::ForceElementsEnter({_pauseButton});
    if (InEndingCredits(*creditScreen)) {
        creditScreen->object().SetActive(true);
        creditScreen->PlayFromSaved();
    }
    chapterScreen->SetCurrentScreenId(-1);
    collectableScreen->SetCurrentScreenId(-1);
}

void UIManager::LoadDeleteScreenInst() {
    DisableEntireUI(false);
    ShowBackdrop();
    deleteScreen->SetActive(true);
}

// `focusCurrent` is true on the way in from the settings and false on the way back from the delete
// screen, where the list keeps its place.
void UIManager::LoadChapterScreenInst(bool focusCurrent) {
    DisableEntireUI(false);
    ShowBackdrop();
    chapterScreen->object().SetActive(true);
    ShowCorner(false, true);
    if (focusCurrent) chapterScreen->FocusCurrentChapter();
}

void UIManager::LoadCollectableScreenInst() {
    DisableEntireUI(false);
    ShowBackdrop();
    collectableScreen->object().SetActive(true);
    ShowCorner(false, true);
    collectableScreen->EnsureVisible();
    collectableScreen->FocusCurrentChapter();
}

void UIManager::LoadTutorialScreenInst() {
    DisableEntireUI(false);
    ShowBackdrop();
    tutorialScreen->object().SetActive(true);
    ShowCorner(false, true);
    tutorialScreen->FocusScreen(0, false);
}

// `resume` wins over `pause`: both set shows only the resume button, `pause` alone only the pause
// button. With neither, the corner stays hidden.
void UIManager::LoadCreditScreenInst(bool resume, bool pause, bool bg) {
    DisableEntireUI(false);
    if (bg) ShowBackdrop();
    creditScreen->object().SetActive(true);
    creditScreen->Play(resume);
    if (resume || pause) {
        ShowCorner(!resume, resume);
    } else {
        // The story is over, so the play button, which loads the last level played when none is
        // loaded, begins again at the first.
        ProgressManager::Instance().SetLastLevelPlayed(LevelManager::Instance().FirstLevelName());
        // One entry only: a second would outlive the start menu and end the next game at its first touch.
        InputControl::touchReleasedEvent.Remove(this, &UIManager::LeaveEndScreen);
        InputControl::touchReleasedEvent.Add(this, &UIManager::LeaveEndScreen);
    }
}

// Turns on no backdrop, unlike the menu layouts.
void UIManager::LoadChapterTitleScreen(int chapterId, bool flip) {
    DisableEntireUI(false);
    chapterTitleScreen->Get<UIChapterTitle>()->TurnOn(chapterId, flip);
}

}  // namespace karn
