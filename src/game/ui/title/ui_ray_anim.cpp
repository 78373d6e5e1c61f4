/*
 * Plays one flash of a ray group for each call of StartAnimation. The group is marked busy, waits
 * for a random time, then starts its colour and growth tweens together, and a last delayed call
 * frees it and tells the caller.
 */
#include "game/ui/title/ui_ray_anim.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"

namespace karn {
namespace {

float RandomRest() {
    return static_cast<float>(RandomInt(0, 3));
}

}  // namespace

void UiRayAnim::Describe(Fields& fields) {
    fields("rays", rays);
}

void UiRayAnim::OnStarted() {
    IsAvailable = true;
    // The first image gives its colour to the whole group, at alpha 0.
    const Color unlit = rays.at(0)->color.WithAlpha(0);
    for (const Ref<Image>& ray : rays) {
        ray->color = unlit;
        ray->object().parent()->SetLocalScale({0, 0, 1});
    }
}

void UiRayAnim::StartAnimation(bool isLong, Action onComplete) {
    IsAvailable = false;
    const auto finish = [this, onComplete] {
        // Freed before the callback, because the callback may pick this same group again straight
        // away.
        IsAvailable = true;
        onComplete();
    };
    DelayedCall(RandomRest(), {this, [this, isLong, finish] { AnimateRay(isLong, {this, finish}); }});
}

void UiRayAnim::AnimateRay(bool isLong, Action onComplete) {
    const float flash = isLong ? RandomFloat(5, 8) : RandomFloat(2, 4);
    const float hold = RandomFloat(0.5f, 1);
    const float wedgeAlpha = RandomFloat(0.2f, 0.5f);
    const float reach = isLong ? RandomFloat(0.6f, 0.8f) : RandomFloat(0.1f, 0.5f);
    // Wider for a longer reach: a long ray of reach 0.7 gets 3.5, a short one of 0.3 gets 2.4.
    const float spread = std::max((isLong ? 5.0f : 8.0f) * reach, 0.5f);
    const float life = 2 * flash + hold;
    // Relies on the last flash having faded out, so that this colour has alpha 0.
    const Color unlit = rays.at(0)->color;

    for (const Ref<Image>& ray : rays) {
        const bool isWedge = ray == rays[0];
        TweenColor(*ray, unlit.WithAlpha(isWedge ? wedgeAlpha : 1), (isWedge ? 0.3f : 0.15f) * flash)
            .RealTime();
        // With a flash of 3 s and a hold of 0.75 s the fade runs from 3.75 to 4.65 s, while the
        // growth goes on unseen until 6.75 s.
        TweenColor(*ray, unlit, 0.3f * flash).Delay(flash + hold).RealTime();

        const Ref<Object> holder = ray->object().parent();
        holder->SetLocalScale({0, spread, 1});
        TweenScaleX(holder, reach, life).RealTime();
    }
    DelayedCall(life + RandomRest(), std::move(onComplete));
}

}  // namespace karn
