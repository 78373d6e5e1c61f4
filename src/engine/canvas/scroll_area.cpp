/*
 * Moves the content sideways with the finger, resists past the ends and eases back after release.
 * OnBeginDrag must run before OnDrag, as it records the grab offset that each drag step uses.
 * Overshoot measures on the screen for both dragging and springing, and Shift applies the moves.
 */
#include "engine/canvas/scroll_area.h"

#include "engine/content/fields.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

constexpr float kGivePastEnd = 0.35f;  // of the finger's motion
constexpr float kSpringRate = 12;      // per second

}  // namespace

void ScrollArea::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
}

void ScrollArea::OnBeginDrag(Vec2 screenPoint) {
    _spring.Stop();
    if (!content) return;
    // Restores the motion that the resistance swallowed, so content caught mid-spring does not
    // jump: 35 shown stands for 100 of finger motion, so 65 is added.
    const float heldBack = Overshoot() * (1 / kGivePastEnd - 1);
    _grabOffset = content->object().position().x + heldBack - screenPoint.x;
}

void ScrollArea::OnDrag(Vec2 screenPoint) {
    if (!horizontal || !content) return;
    Shift(screenPoint.x + _grabOffset - content->object().position().x);
    // The line above follows the finger fully; this takes back 65% of whatever is past the end, so
    // 100 becomes 35.
    Shift(-Overshoot() * (1 - kGivePastEnd));
}

void ScrollArea::OnEndDrag(Vec2 /*screenPoint*/) {
    if (horizontal && content) RestartRoutine(_spring, SpringBack());
}

/// How far to the right of its last allowed place the content is, on the screen; negative to the left.
float ScrollArea::Overshoot() const {
    const auto edge = [](const Rect& rect, float side) {
        return rect.object().localToWorld().Point(ToVec3(rect.area().At({side, 0}))).x;
    };
    const Rect& view = Rect::Of(object());
    const float left = edge(*content, 0) - edge(view, 0);
    const float right = edge(*content, 1) - edge(view, 1);
    // Edges off by 20 and 120 give 20, and -120 and -20 give -20. Opposite signs give 0, so
    // content narrower than the view moves freely inside it.
    return std::clamp(0.0f, std::min(left, right), std::max(left, right));
}

void ScrollArea::Shift(float distance) {
    content->object().SetPosition(content->object().position() + kRight * distance);
}

Routine ScrollArea::SpringBack() {
    while (true) {
        const Vec3 left = content->object().localPosition();
        co_await NextFrame();
        co_await EndOfFrame();
        // The position was noted before the waits, so a difference means that something else moved
        // the content, and the spring yields to it.
        if (!content || content->object().localPosition() != left) co_return;

        const float overshoot = Overshoot();
        if (std::abs(overshoot) < 1) co_return Shift(-overshoot);
        // The exponential makes the pace independent of the frame rate: at 1/60 second a step
        // covers 1 - exp(-0.2), about 18% of the rest. Under one pixel the line above finishes
        // exactly.
        Shift(-overshoot * (1 - std::exp(-kSpringRate * Time().realDelta)));
    }
}

}  // namespace karn
