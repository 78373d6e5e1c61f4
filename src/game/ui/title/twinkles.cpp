/*
 * Drives two independent decorations. The sparkle chains pairs of size tweens, each pair starting
 * the next with new random values, until it is disabled. The blinking image moves its alpha by a
 * fixed step in Tick and turns round at the limits.
 */
#include "game/ui/title/twinkles.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/math/random.h"

namespace karn {

void UiDecoCrystalAnim::OnEnabled() {
    KillTweens(object());
    DoAnimation();
}

void UiDecoCrystalAnim::OnDisabled() {
    inited = false;
    KillTweens(object());
}

void UiDecoCrystalAnim::DoAnimation() {
    const auto size = static_cast<float>(RandomInt(5, 20));
    const auto dur = static_cast<float>(RandomInt(2, 5));
    const auto delay = static_cast<float>(RandomInt(0, 6));

    Rect& rect = Rect::Of(object());
    // Only after having been hidden may it start from nothing; otherwise it grows or shrinks from
    // the size it has.
    if (!inited && RandomInt(0, 2) == 0) rect.SetSize({});
    inited = true;

    TweenSize(rect, {size, size}, dur).Delay(delay).RealTime();
    // Waits until the first tween is over, so the two never pull at the size together. With a
    // delay of 2 and a duration of 3, growth ends at 5 s and shrinking starts between 5.8 and 6.5
    // s.
    TweenSize(rect, {}, dur)
        .Delay(delay + dur + RandomFloat(0.8f, 1.5f))
        .RealTime()
        .OnComplete(this, &UiDecoCrystalAnim::DoAnimation);
}

void BlinkImage::Describe(Fields& fields) {
    fields("image", image);
    fields("speed", speed);
    fields("maxValue", maxValue);
    fields("minValue", minValue);
}

void BlinkImage::Tick() {
    constexpr float kStep = 0.03f;
    float& alpha = image->color.a;
    // The clamp below lands exactly on a limit, so the next Tick sees it and turns. At alpha 1 the
    // sign flips first, and the step then gives 0.97.
    if (alpha >= maxValue || alpha <= minValue) _mult = -_mult;
    alpha = std::clamp(alpha + speed * kStep * static_cast<float>(_mult), minValue, maxValue);
}

}  // namespace karn
