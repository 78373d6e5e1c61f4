/*
 * Fades the loading overlay in or out and keeps its eyeball glancing about meanwhile. SetEnabled
 * starts both, and the end of the fade either hides the children or starts the level load. The
 * glances form a loop with no end condition: one's completion starts the next, out and then back
 * to the centre, so the loop ends only when its tweens are killed.
 */
#include "game/ui/overlays/loading_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/ui/ui_manager.h"

namespace karn {

void LoadingAnimation::EyeBallMoveInfo::Describe(Fields& fields) {
    fields("Direction", Direction);
    fields("Scale", Scale);
}

void LoadingAnimation::Describe(Fields& fields) {
    fields("eyeBallMoveInfos", eyeBallMoveInfos);
    fields("target", target);
    fields("images", images);
    fields("_blendDur", _blendDur);
}

void LoadingAnimation::SetEnabled(bool state, bool blend, std::string_view levelName) {
    StopEyeBall();
    if (state) {
        for (const Ref<Object>& child : object().children()) child->SetActive(true);
        MoveEyeBall();
    }

    // Reset before the loop, because without a blend the action runs inside it.
    _completeSet = false;
    const Color color = state ? kWhite : kClearWhite;
    // The name is copied, since the caller's view may be gone by the time a fade ends.
    const Action complete{this, [this, state, name = std::string(levelName)] { OnComplete(state, name); }};
    for (const Ref<Image>& image : images) {
        KillTweens(image);
        if (blend) {
            TweenColor(*image, color, _blendDur).Ease(Ease::InOutQuad).RealTime().OnComplete(complete);
        } else {
            image->color = color;
            complete();
        }
    }
}

void LoadingAnimation::OnComplete(bool state, const std::string& levelName) {
    // Every image's fade reports here, but only the first acts: three images still load the level
    // once.
    if (_completeSet) return;
    _completeSet = true;
    if (!state) {
        for (const Ref<Object>& child : object().children()) child->SetActive(false);
    } else if (!levelName.empty()) {
        UIManager::LoadLevelAndPlay(levelName);
    }
}

void LoadingAnimation::MoveEyeBall() {
    // Measured once, on first use: an "Eye" 200 high gives a travel of 30 and an eyeball of 160.
    if (radius == 0) {
        const float height = Rect::Of(*object().FindChild("Eye")).height();
        radius = 0.15f * height;
        Rect::Of(*target).SetSize(Vec2{height, height} * 0.8f);
    }

    const EyeBallMoveInfo& move =
        eyeBallMoveInfos.at(RandomInt(0, static_cast<int>(eyeBallMoveInfos.size())));
    const auto lookBack = [this] { Glance({}, kOne, {this, &LoadingAnimation::MoveEyeBall}); };
    Glance(move.Direction.xy() * radius, move.Scale, {this, lookBack});
}

void LoadingAnimation::Glance(Vec2 position, Vec3 scale, Action then) {
    constexpr float kDur = 0.7f;
    const float delay = RandomFloat(0, 0.2f);
    TweenScale(target, scale, kDur).Delay(delay).RealTime();
    // Only this tween carries `then`; on both, it would run twice and double the loop.
    TweenAnchoredPosition(Rect::Of(*target), position, kDur)
        .Delay(delay)
        .RealTime()
        .OnComplete(std::move(then));
}

void LoadingAnimation::StopEyeBall() {
    KillTweens(target);
}

}  // namespace karn
