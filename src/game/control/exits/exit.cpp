/*
 * Holds the exits that react to the player stopping inside a volume, and the check that keeps some
 * of them locked. Entering hands the player a routine that waits for her to stop and then calls
 * the virtual GoToDestination, which derived exits fill in. CollectableExit puts its allowPass
 * test in front of that path and shows a warning instead while it is locked.
 */
#include "game/control/exits/exit.h"

#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "engine/system/text.h"
#include "engine/tween/tween.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"

namespace karn {

void BaseExit::Describe(Fields& fields) {
    fields("_atDestination", _atDestination);
    fields("destination", destination);
    fields("speed", speed);
    fields("exitEnabled", exitEnabled);
}

void BaseExit::OnVolumeEntered(Collider& col) {
    // An exit that is itself being tweened, such as a lift on its trip, must not start again.
    if (!exitEnabled || IsTweening(object()) || !IsPlayer(col)) return;
    CharPlayer& player = CharPlayer::Instance();
    player.NewPlayerWaitRoutine(player.WaitForStop(Action{this, &BaseExit::GoToDestination}));
}

void BaseExit::OnVolumeExited(Collider& col) {
    // Ends the wait begun on entering, so leaving before she has stopped cancels the exit.
    if (IsPlayer(col)) CharPlayer::Instance().KillPlayerWaitRoutine();
}

void CollectableExit::Describe(Fields& fields) {
    BaseExit::Describe(fields);
    fields("displayText", displayText);
    fields("allowPass", allowPass);
    fields("collectablesNeeded", collectablesNeeded);
}

void CollectableExit::OnEnabled() {
    BaseExit::OnEnabled();
    // Before Init has run there is nothing to refresh; Init does the first count itself.
    if (_initCalled) RefreshAllowPass();
}

void CollectableExit::Init() {
    BaseExit::Init();
    RefreshAllowPass();
}

void CollectableExit::RefreshAllowPass() {
    // Goes only from false to true. With 3 needed, 2 found keeps it locked and 3 opens it; a need
    // of 0 opens it at the first count.
    if (!allowPass) allowPass = ProgressManager::Instance().BonusCollecetableCount() >= collectablesNeeded;
}

void CollectableExit::OnVolumeEntered(Collider& col) {
    if (allowPass) {
        BaseExit::OnVolumeEntered(col);
    } else if (IsPlayer(col) && displayText) {
        StartRoutine(DisplayWarning());
    }
}

Routine CollectableExit::DisplayWarning() {
    displayText->text = Format("Need Symbol turn this on: {0} / {1}",
                               ProgressManager::Instance().BonusCollecetableCount(), collectablesNeeded);
    co_await Seconds(3);
    displayText->text.clear();
}

void ChapterExit::GoToDestination() {
    LevelManager::Instance().FadeOutAndLoadNextChapter();
}

void ExitData::DescribeSettings(Fields& fields) {
    fields("speed", speed);
    fields("destination", destination);
}

void ChapterExitData::DescribeSettings(Fields& fields) {
    ExitData::DescribeSettings(fields);
    fields("collectablesNeeded", collectablesNeeded);
}

}  // namespace karn
