/*
 * Changes how objects look by tweening colours and outline alpha, and by switching scrolling
 * textures, animators and sprites. The functions that take an object look up the component they
 * need and leave the object alone when it is missing. A glow is a chain of tweens under one id, so
 * stopping it takes the same id that started it.
 */
#include "game/core/utils/effects.h"

#include "engine/animation/animator.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/material.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/system/text.h"
#include "game/core/look/scrollable_texture.h"

namespace karn::Utils {

std::string GetObjectTweenID(const Object& go, std::string_view suffix) {
    return Format("{}_{}_TWEEN_{}", go.name, go.instanceId(), suffix);
}

Color GetColor(Object& go) {
    const Ref<Renderer> renderer = go.Get<Renderer>();
    return renderer ? renderer->material().color() : kWhite;
}

void BlendColorTo(Object& go, Color color, float duration) {
    const Ref<Renderer> renderer = go.Get<Renderer>();
    if (renderer && renderer->material().Has("_Color")) BlendColorTo(*renderer, color, duration, 0);
}

void BlendColorTo(Renderer& renderer, Color color, float duration, float delay) {
    // Earlier tweens on the material end first, so that two blends do not write the same colour.
    KillTweens(renderer.material());
    TweenColor(renderer.material(), color, duration).Delay(delay);
}

void StartOutlineGlow(Object& obj, const std::string& id, Vec2 range, bool toMax, float width) {
    const Ref<Outline> outline = obj.Get<Outline>();
    if (!outline) return;
    outline->width = width;
    // Each leg lasts half a second and starts the next with `toMax` flipped. A range of (0.2, 1)
    // that begins with true runs to 1, then 0.2, then 1 again.
    TweenField(outline, outline->color.a, toMax ? range.y : range.x, 0.5f)
        .Ease(Ease::InOutQuad)
        .Id(id)
        .OnComplete(outline.get(), [=] { StartOutlineGlow(outline->object(), id, range, !toMax, width); });
}

void StopOutlineGlow(Object& obj, const std::string& id) {
    // The tween has to go before the alpha is cleared, or it would write over the 0.
    KillTweens(id);
    if (const Ref<Outline> outline = obj.Get<Outline>()) outline->color.a = 0;
}

void SetScrollableTextureEnabled(Object& go, bool state, bool blend) {
    for (const Ref<ScrollableTexture>& texture : go.GetAllBelow<ScrollableTexture>(/*includeInactive=*/true))
        texture->SetEnabled(state, blend);
}

void SetAnimatorEnabled(Object& go, bool state) {
    go.Walk([state](Object& object) {
        const Ref<Animator> animator = object.Get<Animator>();
        if (animator) animator->SetBool("enabled", state);
        return !animator;
    });
}

Routine PlaySpriteAnim(Ref<SpriteRenderer> renderer, std::vector<Ref<Picture>> sequence, float dur,
                       Action postFunc) {
    for (const Ref<Picture>& sprite : sequence) {
        renderer->sprite = sprite;
        // Three pictures over 0.6 seconds get 0.2 each. An empty sequence skips the loop and so
        // the division, then clears the sprite and calls `postFunc` at once.
        co_await Seconds(dur / static_cast<float>(sequence.size()));
    }
    renderer->sprite = nullptr;
    postFunc();
}

void ClampCurve(Curve& curve) {
    // A single key cannot be both the 0 and the 1.
    if (curve.keys.size() < 2) return;
    curve.keys.front().value = 0;
    curve.keys.back().value = 1;
}

}  // namespace karn::Utils
