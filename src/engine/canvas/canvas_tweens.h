// Tweens of interface parts. A rectangle's tweens have its object as their target, like those of its pose;
// the others have the component they change.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace karn {

class CanvasGroup;
class Graphic;
class ImageOutline;
class Rect;

Tween TweenColor(Graphic& graphic, Color to, float duration);
Tween TweenAlpha(Graphic& graphic, float to, float duration);
Tween TweenAlpha(CanvasGroup& group, float to, float duration);

Tween TweenColor(ImageOutline& outline, Color to, float duration);
Tween TweenEffectDistance(ImageOutline& outline, Vec2 to, float duration);

Tween TweenAnchoredPosition(Rect& rect, Vec2 to, float duration);
Tween TweenAnchoredPositionY(Rect& rect, float to, float duration);
Tween TweenSize(Rect& rect, Vec2 to, float duration);

}  // namespace karn
