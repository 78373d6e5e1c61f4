/*
 * Polls the touches once a frame and turns the phase of the first one into press, drag and release
 * events. Press and Release share two stopwatches and checkDouble: a tap starts the gap timer, the
 * next press judges the gap, and its release decides between a single and a double tap. The
 * queries read the current touches directly and work even while the events are switched off.
 */
#include "game/control/input_control.h"

#include "engine/canvas/canvas.h"
#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "game/core/constants.h"

namespace karn {
namespace {

float SecondsOn(const Stopwatch& timer) {
    return static_cast<float>(timer.milliseconds()) / 1000;
}

}  // namespace

void InputControl::Describe(Fields& fields) {
    fields("_enabled", _enabled);
    fields("touchElapse", touchElapse);
}

const std::vector<Touch>& InputControl::touches() const {
    return CurrentTouches();
}

Vec2 InputControl::touchPoint() const {
    Vec2 sum;
    for (const Touch& touch : touches()) sum += touch.position;
    // The floor of 1 avoids a division by zero when no finger is down.
    return sum / static_cast<float>(std::max(touchCount(), 1));
}

Vec2 InputControl::deltaPosition() const {
    Vec2 sum;
    float moved = 0;
    for (const Touch& touch : touches()) {
        // Resting fingers are left out of the count too, so they do not dilute the average.
        if (Length(touch.deltaPosition) <= Constants::TOUCH_TOL) continue;
        sum += touch.deltaPosition;
        ++moved;
    }
    return sum / std::max(moved, 1.0f);
}

Ref<Object> InputControl::hitUIObject() const {
    return touchCount() == 1 ? SelectedElement() : nullptr;
}

InputControl::TouchRegion InputControl::touchRegion() const {
    if (touchCount() != 1) return TouchRegion::None;
    return touches()[0].position.x < ScreenSize().x / 2 ? TouchRegion::Left : TouchRegion::Right;
}

InputControl::TouchRegion InputControl::TouchPressed() const {
    return touched() && touches()[0].phase == TouchPhase::Began ? touchRegion() : TouchRegion::None;
}

void InputControl::Tick() {
    InputDevices& devices = Service<InputDevices>();
    inputDevice = devices.active;
    if (inputDevice == InputDevice::Other) devices.onScreenControls = false;

    if (!_enabled || !touched()) return;
    const TouchPhase phase = touches()[0].phase;
    if (phase == TouchPhase::Began) Press();
    if (phase == TouchPhase::Ended) Release();
    if (phase == TouchPhase::Moved) Drag();
}

void InputControl::Press() {
    singleTouchedTimer.Restart();
    if (doubleTouchedTimer.running()) {
        // With touchElapse at 200, a press 150 ms after a tap may complete a double tap; one after
        // 250 ms starts afresh.
        if (doubleTouchedTimer.milliseconds() <= touchElapse) checkDouble = true;
        doubleTouchedTimer.Stop();
    }
    if (touchRegion() != TouchRegion::None) regionTouchedEvent.Raise(touchRegion());
    touchPressedEvent.Raise();
}

void InputControl::Release() {
    const bool tap = !touchCancelled() && singleTouchedTimer.milliseconds() <= touchElapse;
    if (tap && checkDouble) {
        doubleTouchedEvent.Raise();
        // Press stopped this timer, so it gives the gap between the two taps, not the time since.
        doubleTouchHoldEvent.Raise(SecondsOn(doubleTouchedTimer));
    } else if (tap) {
        // Only a single tap starts the gap timer, so a third quick tap counts as a single one
        // again.
        doubleTouchedTimer.Restart();
        singleTouchedEvent.Raise(_hitClickable);
    }
    // Cleared even when the press lasted too long for a tap, so that a failed pair cannot affect
    // the next press.
    checkDouble = false;

    touchReleasedEvent.Raise();
    if (doubleTouched()) doubleTouchReleasedEvent.Raise();
    singleTouchedTimer.Stop();
}

void InputControl::Drag() {
    touchMovingEvent.Raise();
    (doubleTouched() ? doubleTouchHoldEvent : singleTouchHoldEvent).Raise(SecondsOn(singleTouchedTimer));
}

}  // namespace karn
