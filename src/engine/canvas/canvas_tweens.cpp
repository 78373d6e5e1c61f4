/*
 * Builds tweens for interface parts in two ways. Colours, alphas and the outline's distance are
 * plain fields, which `TweenField` is given directly; a rectangle's position and size go through
 * its getter and setter with `TweenValue`.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace karn {

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    return TweenField(graphic, graphic.color, to, duration);
}

Tween TweenAlpha(Graphic& graphic, float to, float duration) {
    // Tweens the alpha alone, so red, green and blue keep whatever values they have.
    return TweenField(graphic, graphic.color.a, to, duration);
}

Tween TweenAlpha(CanvasGroup& group, float to, float duration) {
    return TweenField(group, group.alpha, to, duration);
}

Tween TweenColor(ImageOutline& outline, Color to, float duration) {
    return TweenField(outline, outline.color, to, duration);
}

Tween TweenEffectDistance(ImageOutline& outline, Vec2 to, float duration) {
    return TweenField(outline, outline.effectDistance, to, duration);
}

Tween TweenAnchoredPosition(Rect& rect, Vec2 to, float duration) {
    // The callbacks run after this function has returned, so they capture their own `Ref` and not
    // the parameter.
    const Ref<Rect> moved = rect;
    return TweenValue(
        rect.object(), [moved] { return moved->anchoredPosition(); },
        [moved](Vec2 position) { moved->SetAnchoredPosition(position); }, to, duration);
}

Tween TweenAnchoredPositionY(Rect& rect, float to, float duration) {
    const Ref<Rect> moved = rect;
    return TweenValue(
        rect.object(), [moved] { return moved->anchoredPosition().y; },
        [moved](float y) {
            // Reads x afresh at each step, so that something else may move the rectangle sideways
            // during the tween without being undone.
            moved->SetAnchoredPosition({moved->anchoredPosition().x, y});
        },
        to, duration);
}

Tween TweenSize(Rect& rect, Vec2 to, float duration) {
    const Ref<Rect> sized = rect;
    return TweenValue(
        rect.object(), [sized] { return sized->size(); }, [sized](Vec2 size) { sized->SetSize(size); }, to,
        duration);
}

}  // namespace karn
