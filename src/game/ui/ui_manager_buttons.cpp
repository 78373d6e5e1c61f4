// What the menus' buttons do. Content only has to name them.
#include "engine/canvas/button.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/ui_anim.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

/// What a button does whose name starts with `prefix`.
struct Role {
    // Roles are tried in order and the first match wins, so a prefix that begins another one has
    // to come after it.
    std::string_view prefix;
    Action action;
    Action sound{};
    // Where to store the button's object for later use; null when nobody needs it.
    Ref<Object>* keptIn = nullptr;
};

enum class Bounce { No, Yes };

// Replaces the earlier listeners with the action, the bounce and the sound, in that order. The
// action of "SoundOff" can thus turn the sound on ahead of its own click.
void Wire(Button& button, const Role& role, Bounce bounce) {
    button.listeners = {role.action};
    if (bounce == Bounce::Yes)
        button.listeners.emplace_back(&button, [&button] { UIAnim::ClickAnim(button.object()); });
    button.listeners.push_back(role.sound);
    if (role.keptIn) *role.keptIn = button.object();
}

// Looks at direct children only. A button that matches no role still loses its listeners and does
// nothing; a child without a button is passed over.
void WireGroup(Object& group, Bounce bounce, const std::vector<Role>& roles) {
    for (const Ref<Object>& child : group.children()) {
        const Ref<Button> button = child->Get<Button>();
        if (!button) continue;
        button->listeners.clear();
        for (const Role& role : roles) {
            if (!child->name.starts_with(role.prefix)) continue;
            Wire(*button, role, bounce);
            break;
        }
    }
}

}  // namespace

void UIManager::WireButtons() {
    const Action click{this, &UIManager::PlayButtonClickSound};
    const Action majorClick{this, &UIManager::PlayButtonClickSoundMajor};
    const Action pause{this, &UIManager::OnPauseButton};
    const Action deleteProgress{this, &UIManager::ClearProgress};

    // Wired directly, without a look at its name, so the prefix stays empty.
    Wire(*_startGroup->Child(0).Get<Button>(), {"", pause, majorClick}, Bounce::Yes);
    // The sound buttons look crossed because each one shows the present state: "SoundOn" is
    // visible while the sound is on, so a press turns it off. It has no click, as the sound has
    // just gone.
    WireGroup(*_settingsGroup, Bounce::Yes,
              {{"PlayButton", {this, &UIManager::OnPlayButton}, click, &_playButton},
               {"Restart", {this, &UIManager::RestartCurrentLevel}, click, &_restartButton},
               {"Chapter", {this, [this] { LoadChapterScreen(true); }}, click},
               {"SoundOn", {this, &UIManager::SoundOff}, {}, &soundOnButton},
               {"SoundOff", {this, &UIManager::SoundOn}, click, &soundOffButton},
               {"Credits", {this, &UIManager::LoadCreditScreen}, click},
               {"Collectable", {this, &UIManager::LoadCollectableScreen}, click},
               {"Tutorial", {this, &UIManager::LoadTutorialScreen}, click}});
    WireGroup(
        *cornerGroup, Bounce::No,
        {{"Pause", pause, majorClick, &_pauseButton},
         {"Resume", {&StateMachine::Instance(), &StateMachine::LoadLastUI}, majorClick, &_resumeButton}});
    // "No" returns to the chapter screen without moving its focus.
    WireGroup(*deleteScreen, Bounce::No,
              {{"Yes", deleteProgress}, {"No", {this, [this] { LoadChapterScreen(false); }}}});
}

void UIManager::PlayButtonClickSound() {
    SoundManager::Instance().PlayUISound("menu_click_1");
}

void UIManager::PlayButtonClickSoundMajor() {
    SoundManager::Instance().PlayUISound("menu_click_2");
}

void UIManager::OnPauseButton() {
    // The game would stop with no menu to start it again: the menu's transition would be dropped, or the
    // load would end in play mode.
    if (_switchRoutineRunning || LevelManager::Instance().levelLoading) return;
    StateMachine::Instance().PauseGame();
}

// A chapter id of -1 means that no level is loaded, so the last one played is loaded. Otherwise
// this presses the resume button, and both buttons share one way back into play.
void UIManager::OnPlayButton() {
    if (LevelManager::Instance().CurChapterId() == -1) {
        LoadLastLevel();
    } else {
        _resumeButton->Get<Button>()->Click();
    }
}

// Relies on a current level: LoadSettingsMenuInst hides this button when there is none.
void UIManager::RestartCurrentLevel() {
    LoadLevelFromMenu(LevelManager::Instance().CurLevelName());
}

void UIManager::LoadLastLevel() {
    LoadLevelFromMenu(ProgressManager::Instance().LastLevelPlayed());
}

void UIManager::LoadLevelFromMenu(const std::string& levelName) {
    // During a transition SetLevelLoading's request would be dropped while the load itself still
    // went ahead, leaving the menus up over it.
    if (LevelLoader::Instance().LevelLoading() || _switchRoutineRunning) return;
    SetLevelLoading(true);
    LoadLevelAndPlay(levelName);
}

void UIManager::LoadLevelAndPlay(std::string_view levelName) {
    const Action play{&StateMachine::Instance(), &StateMachine::LoadPlayModeAndResumeGame};
    LevelManager::Instance().FadeOutAndLoadLevel(levelName, play, kClear);
}

void UIManager::ClearProgress() {
    // LoadStartMenuFade waits for its turn instead of being dropped, so a second press let through
    // here would clear again and queue a second return to the start menu.
    if (_switchRoutineRunning) return;
    ProgressManager::Instance().ClearProgress();
    LevelManager::Instance().DeleteAllLevels(false);
    collectableScreen->DisableAll();
    chapterScreen->DisableAll();
    LoadStartMenuFade();
}

void UIManager::SoundOn() {
    SoundManager::Instance().SoundOn();
    ShowSoundButton(true);
}

void UIManager::SoundOff() {
    SoundManager::Instance().SoundOff();
    ShowSoundButton(false);
}

// Keeps exactly one of the pair active. OnStarted calls it too, to match the buttons to the sound
// manager's state.
void UIManager::ShowSoundButton(bool soundOn) {
    soundOnButton->SetActive(soundOn);
    soundOffButton->SetActive(!soundOn);
    // It may have been hidden in the middle of a bounce, and quick presses would shrink it away.
    const Ref<Object> shown = soundOn ? soundOnButton : soundOffButton;
    // The tweens go first, or a running bounce would overwrite the scale set next.
    KillTweens(shown);
    shown->SetLocalScale(kOne);
}

}  // namespace karn
