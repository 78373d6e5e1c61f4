/*
 * Platform events only change the stored fingers; the frame step alone turns them into touches. A
 * finger is shown first where it went down, then followed, then shown as ended, and is dropped a
 * frame after that.
 */
#include "engine/input/touches.h"

#include <algorithm>

#include "engine/system/clock.h"

namespace karn {

Touches::Finger* Touches::Held(int id) {
    for (Finger& finger : _fingers) {
        // A released finger may still be waiting to be shown, so a new one with the same id can
        // stand beside it.
        if (finger.id == id && !finger.released) return &finger;
    }
    return nullptr;
}

void Touches::Down(int id, Vec2 position) {
    Cancel(id);  // in case its release was lost
    const bool followsRelease =
        std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& finger) { return finger.released; });
    // Cancelling above marks the old finger released, so its replacement waits too.
    _fingers.push_back({id, position, position, followsRelease});
    Service<InputDevices>().active = InputDevice::Touch;
}

void Touches::Move(int id, Vec2 position) {
    if (Finger* finger = Held(id)) finger->latest = position;
}

void Touches::Up(int id) {
    if (Finger* finger = Held(id)) finger->released = true;
}

void Touches::Cancel(int id) {
    if (Finger* finger = Held(id)) finger->released = finger->cancelled = true;
}

void Touches::CancelAll() {
    // Cancelling only sets flags and removes nothing, so the walk stays valid.
    for (const Finger& finger : _fingers) Cancel(finger.id);
}

void Touches::BeginFrame() {
    std::erase_if(_fingers, [](const Finger& finger) { return finger.ended; });
    _list.clear();

    bool someoneLeaves = false;
    for (Finger& finger : _fingers) {
        // Two quick taps must not read as two fingers: the second waits until the first is gone.
        if (!finger.begun && finger.followsRelease && someoneLeaves) break;
        someoneLeaves = someoneLeaves || finger.released;

        Touch touch{.id = finger.id, .position = finger.shown, .deltaTime = Time().realDelta};
        if (finger.begun) {
            touch.deltaPosition = finger.latest - finger.shown;
            // Movement before the first frame is not lost: it shows up as the second frame's
            // delta.
            touch.position = finger.shown = finger.latest;
            finger.strayed = finger.strayed || touch.deltaPosition != Vec2{};
            finger.ended = finger.released;
            touch.phase = finger.strayed ? TouchPhase::Moved : TouchPhase::Stationary;
            if (finger.ended) touch.phase = TouchPhase::Ended;
            touch.cancelled = finger.ended && finger.cancelled;
        }
        finger.begun = true;
        _list.push_back(touch);
    }
}

}  // namespace karn
