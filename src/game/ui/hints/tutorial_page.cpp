/*
 * Keeps the state and the end rule that all hint pages share. SetEndType picks a timer or a pair
 * of finger events, and these lead to ExitPage, which drops the listeners and dims the backdrop
 * away. The page still counts as playing until an override's fade calls OnCompleteExit. The order
 * is therefore SetEndType, PlayPage, ExitPage, OnCompleteExit.
 */
#include "game/ui/hints/tutorial_page.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/control/input_control.h"
#include "game/control/player/char_player.h"
#include "game/ui/hints/tutorial_manager.h"

namespace karn {

void TutorialPage::Describe(Fields& fields) {
    fields("type", type);
    fields("endSeconds", endSeconds);
    fields("target", target);
}

bool TutorialPage::canStart() const {
    switch (type) {
        case TutorialStartType::WalkRight: return !CharPlayer::Instance().alreadyWalkedRight;
        case TutorialStartType::WalkDown: return !CharPlayer::Instance().alreadyWalkedDown;
        case TutorialStartType::RotateRight: return !GameCamera::Instance().alreadyRotatedRight;
        case TutorialStartType::RotateLeft: return !GameCamera::Instance().alreadyRotatedLeft;
        // A page without a gesture has nothing that could be learned already, so it may start.
        case TutorialStartType::None: break;
    }
    return true;
}

void TutorialPage::PlayPage() {
    _playing = true;
    TutorialManager::Instance().SetBg(0.5f, kFadeDur, 0);
}

void TutorialPage::ExitPage() {
    // This return leaves the base method alone; an override that calls it carries on with its own
    // fade even when the page is idle.
    if (!_playing) return;
    // A finger that stays down would otherwise begin the exit anew on every frame.
    Disconnect();
    // The exit also runs when the page is disabled, and the manager may be gone by then.
    if (const Ref<TutorialManager> manager = TutorialManager::InstanceOrNone())
        manager->SetBg(0, kFadeDur, 0);
}

void TutorialPage::OnCompleteExit() {
    _playing = false;
    Disconnect();
}

void TutorialPage::SetEndType(TutorialEndType endType) {
    // Through the virtual ExitPage this ends whatever runs and may queue an override's closing
    // call. PlayPage has to follow, since it cancels that call.
    OnDisabled();
    if (endType == TutorialEndType::WaitForSeconds) {
        DelayedCall(endSeconds, {this, &TutorialPage::ExitPage});
        return;
    }

    const auto connect = endType == TutorialEndType::TouchHoldForSeconds
                             ? &TutorialPage::ConnectSingleTouchHold
                             : &TutorialPage::ConnecDoubleTouchHold;
    if (InputControl::Instance().touched()) {
        // If the exit were connected now, lifting the finger that is already down would close the
        // hint. The connecting method removes itself from this event by its call to Disconnect, so
        // it runs for one release.
        InputControl::touchReleasedEvent.Add(this, connect);
    } else {
        (this->*connect)();
    }
}

void TutorialPage::ConnectSingleTouchHold() {
    Disconnect();
    InputControl::singleTouchHoldEvent.Add(this, &TutorialPage::TouchForSecondsAndExit);
    InputControl::touchReleasedEvent.Add(this, &TutorialPage::ExitOnRelease);
}

void TutorialPage::ConnecDoubleTouchHold() {
    Disconnect();
    InputControl::doubleTouchHoldEvent.Add(this, &TutorialPage::TouchForSecondsAndExit);
    InputControl::doubleTouchReleasedEvent.Add(this, &TutorialPage::ExitOnRelease);
}

void TutorialPage::TouchForSecondsAndExit(float dur) {
    // With endSeconds at 1, a hold reported as 0.4 s changes nothing and one of 1 s closes the
    // page.
    if (dur >= endSeconds) ExitPage();
}

void TutorialPage::ExitOnRelease() {
    // Fingers that the system took away have not shown that the player knows the gesture.
    if (!InputControl::Instance().touchCancelled()) ExitPage();
}

void TutorialPage::Disconnect() {
    // The two postponed connections go as well, so a page that closes while a finger is down does
    // not start listening when it lifts.
    InputControl::touchReleasedEvent.Remove(this, &TutorialPage::ConnectSingleTouchHold);
    InputControl::touchReleasedEvent.Remove(this, &TutorialPage::ConnecDoubleTouchHold);
    InputControl::singleTouchHoldEvent.Remove(this, &TutorialPage::TouchForSecondsAndExit);
    InputControl::doubleTouchHoldEvent.Remove(this, &TutorialPage::TouchForSecondsAndExit);
    InputControl::touchReleasedEvent.Remove(this, &TutorialPage::ExitOnRelease);
    InputControl::doubleTouchReleasedEvent.Remove(this, &TutorialPage::ExitOnRelease);
}

}  // namespace karn
