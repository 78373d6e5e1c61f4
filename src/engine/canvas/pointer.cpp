/*
 * Follows one finger from landing to release and decides whether it clicks a button or drags a
 * scroll area. Update offers new touches to Begin while there is no press, and otherwise passes
 * the held finger to Follow and then End, with `_press` as the shared state. Once a drag has begun
 * heldButton gives nothing, so a press ends in a click or a drag, not both.
 */
#include "engine/canvas/pointer.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_area.h"
#include "engine/input/touches.h"

namespace karn {
namespace {

constexpr float kDragThreshold = 24;  // screen pixels that a finger may wobble and still click

/// The nearest live `T` on the object or above it.
template <class T>
Ref<T> Handler(Ref<Object> object) {
    for (; object; object = object->parent()) {
        if (const Ref<T> found = object->Get<T>(); found && found->IsLive()) return found;
    }
    return nullptr;
}

Ref<Button> ButtonAt(Vec2 point) {
    const Ref<Button> button = Handler<Button>(HitTest(point));
    // A button that is not interactable ends the search; a button further up does not get the
    // touch in its place.
    return button && button->interactable ? button : nullptr;
}

}  // namespace

bool IsTappable(const Button& button) {
    const Ref<Rect> rect = button.object().Get<Rect>();
    return rect && ButtonAt(rect->ScreenCenter()).get() == &button;
}

Ref<Object> SelectedElement() {
    const Ref<Button> button = Service<Pointer>().selected();
    return button ? &button->object() : nullptr;
}

Ref<Button> Pointer::heldButton() const {
    if (!_press || _press->dragging || !_press->button) return nullptr;
    return ButtonAt(_press->position) == _press->button ? _press->button : nullptr;
}

void Pointer::Update() {
    // Cleared one update after the release, so that the rest of the release frame can still see
    // the selection.
    if (!_press) _selected = nullptr;
    for (const Touch& touch : CurrentTouches()) {
        if (!_press) {
            if (touch.phase == TouchPhase::Began) Begin(touch);
        } else if (touch.id == _press->finger) {
            Follow(touch);
            if (touch.phase == TouchPhase::Ended) End(touch);
        }
    }
}

void Pointer::Begin(const Touch& touch) {
    const Press press{touch.id, touch.position, touch.position, ButtonAt(touch.position),
                      Handler<ScrollArea>(HitTest(touch.position))};
    if (!press.button && !press.area) return;
    _press = press;
    _selected = press.button;
}

void Pointer::Follow(const Touch& touch) {
    Press& press = *_press;
    press.position = touch.position;
    if (!press.area || !press.area->IsLive()) return;

    ScrollArea& area = *press.area;
    // Distance counts in every direction from the start: moving by (20, 15) is 25 pixels and
    // begins a drag. Coming back does not undo it, so the click stays lost.
    if (!press.dragging && Length(press.position - press.start) > kDragThreshold) {
        press.dragging = true;
        Guarded(area, [&] { area.OnBeginDrag(press.position); });
    }
    if (press.dragging) Guarded(area, [&] { area.OnDrag(press.position); });
}

void Pointer::End(const Touch& touch) {
    // This must be worked out before the press is reset, since heldButton reads it. The reset in
    // turn comes before the handlers, so code that they run finds no press. A cancelled touch does
    // not click but still ends its drag.
    const Ref<Button> clicked = touch.cancelled ? nullptr : heldButton();
    const Press press = *_press;
    _press.reset();
    if (clicked) clicked->Click();
    if (press.dragging && press.area && press.area->IsLive())
        Guarded(*press.area, [&] { press.area->OnEndDrag(press.position); });
}

}  // namespace karn
