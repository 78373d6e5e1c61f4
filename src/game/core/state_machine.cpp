/*
 * Moves the game between paused and playing, keeping the clock's scale and the shared `state` in
 * step while the interface changes screen.
 */
#include "game/core/state_machine.h"

#include "engine/system/clock.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/hints/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace karn {

void StateMachine::PauseGame() {
    TutorialManager::Instance().ExitAll();
    Time().scale = 0;
    UIManager::Instance().LoadSettingsMenuFade();
    state = GameState::Paused;
}

void StateMachine::LoadLastUI() {
    // A false result leaves both the clock and `state` as they are.
    if (UIManager::Instance().LoadLastUI()) ResumeGame();
}

void StateMachine::ResumeGame() {
    Time().scale = 1;
    SoundManager::Instance().Resume();
    state = GameState::Playing;
}

void StateMachine::LoadPlayModeAndResumeGame() {
    UIManager::Instance().LoadPlayModeInst();
    ResumeGame();
}

}  // namespace karn
