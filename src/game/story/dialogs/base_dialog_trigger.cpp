/*
 * Runs a dialog as two routines, one that opens it and one that closes it, with flags that tell
 * taps and volume entries which stage it has reached. Entering the volume starts the show, taps
 * count once _opened is set, and a finished close sets _pickedUp, which bars the next entry.
 */
#include "game/story/dialogs/base_dialog_trigger.h"

#include <utility>

#include "engine/content/fields.h"
#include "game/control/input_control.h"
#include "game/story/stagecraft.h"
#include "game/ui/ui_manager.h"

namespace karn {

void BaseDialogTrigger::Describe(Fields& fields) {
    fields("triggerOnce", triggerOnce);
}

void BaseDialogTrigger::OnEnabled() {
    BaseBehavior::OnEnabled();
    Listen(InputControl::singleTouchedEvent, &BaseDialogTrigger::DoNextLine);
}

void BaseDialogTrigger::OnDisabled() {
    _showRoutine.Stop();
    _closeRoutine.Stop();
}

void BaseDialogTrigger::OnVolumeEntered(Collider& col) {
    // Even with triggerOnce false, a closed dialog stays shut until _pickedUp is cleared. Before
    // _opened is set, entering again restarts the show.
    if ((triggerOnce && _triggeredOnce) || !IsPlayer(col) || _opened || _pickedUp) return;
    RestartRoutine(_showRoutine, ShowRoutine());
}

Routine BaseDialogTrigger::ShowRoutine() {
    // A show that starts over would find the camera as its own first start left it.
    if (!std::exchange(_tookControl, true)) _oldCamEnabled = TheCamera().cameraEnabled;
    TakeControl();
    UIManager::Instance().cornerGroup->SetActive(false);

    StartRoutine(LeadIn());
    while (_preShowing) co_await NextFrame();

    // Show runs first, then its seconds pass, and only then is _opened set, so a tap during the
    // pop-up is ignored.
    co_await Seconds(Show());
    _opened = true;
    PostShow();
}

Routine BaseDialogTrigger::LeadIn() {
    if (_preShowing) co_await NextFrame();
    _preShowing = true;
    co_await PreShow();
    _preShowing = false;
}

Routine BaseDialogTrigger::PreShow() {
    const float walk = StartWalkTo(object());
    co_await Seconds(walk + DoPreShowFx());
}

void BaseDialogTrigger::DoNextLine(Ref<Object> /*obj*/) {
    if (_opened && !_pickedUp && !_closing) NextLine();
}

void BaseDialogTrigger::DoClose() {
    if (!_closing) RestartRoutine(_closeRoutine, CloseRoutine());
}

Routine BaseDialogTrigger::CloseRoutine() {
    if (!_opened) co_return;
    // Set before the wait, so that neither a tap nor another DoClose starts a second close
    // meanwhile.
    _closing = true;
    co_await Seconds(Close());

    if (_resetPlayer) TheGirl().SetEnabled(true);
    if (_resetCamera) TheCamera().SetEnabled(_oldCamEnabled);
    _opened = false;
    _pickedUp = true;
    _closing = false;
    _triggeredOnce = true;
}

}  // namespace karn
