/*
 * Runs the title's idle animation and shifts the title when the settings buttons come and go.
 * StartIdle begins the endless turning and breathing tweens and fills up the flashing ray groups;
 * from then on each finished flash looks for the next group by itself. UiSettings reports the
 * buttons, which moves the title between its rest height and a raised one. HasStarted tells a
 * first start from a later one, both for the breathing and for the way the title comes back.
 */
#include "game/ui/title/ui_title_controller.h"

#include <algorithm>
#include <cstdlib>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/ui/title/ui_ray_anim.h"
#include "game/ui/ui_anim.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

constexpr float kSlideUp = 50;
constexpr size_t kMostLongRays = 4;

}  // namespace

void UiTitleController::Describe(Fields& fields) {
    fields("rayPivots", rayPivots);
    fields("rays", rays);
    fields("crystalGlowRaysParent", crystalGlowRaysParent);
    fields("crystal", crystal);
    fields("titleButton", titleButton);
}

void UiSettings::Describe(Fields& fields) {
    fields("title", title);
}

// The rest height and scales are read here, before a tween of this class can change them, since
// later animations return to them.
void UiTitleController::OnCreated() {
    _restY = Rect::Of(object()).anchoredPosition().y;
    _crystal = {crystal, crystal->localScale()};
    for (const Ref<Object>& ray : crystalGlowRaysParent->children())
        _glowRays.push_back({ray, ray->localScale()});
}

void UiTitleController::OnStarted() {
    titleButton->listeners.emplace_back(this, &UiTitleController::OnClickedTitle);
    // The screen's scale goes on the children, because the object's own scale is set to 1 when the
    // title fades in.
    for (const Ref<Object>& child : object().children())
        child->SetLocalScale(Vec3::All(GameCamera::Instance().ui_scaler()));
}

void UiTitleController::OnClickedTitle() {
    const UIManager& ui = UIManager::Instance();
    (otherButtonsOn ? ui.PlayButton() : ui.PauseButton())->Get<Button>()->Click();
}

// ---- Idling

void UiTitleController::StartIdle() {
    for (const Ref<Object>& pivot : rayPivots) {
        // SpinForever adds a loop without ending the one before. It starts from the current angle,
        // so a restart does not jump.
        KillTweens(pivot);
        UIAnim::SpinForever(*pivot);
    }

    // One duration for all, so that the crystal and its glow breathe in step.
    const float breath = RandomFloat(2, 4);
    Breathe(_crystal, Vec3::All(0.6f), breath);
    for (const Breather& ray : _glowRays)
        Breathe(ray, {RandomFloat(0.15f, 0.24f), RandomFloat(2.4f, 3), ray.restScale.z}, breath);

    CheckRaysAnimation();
    // Set last, because Breathe reads it: the first start snaps to rest, later ones take half a
    // second to settle.
    HasStarted = true;
}

void UiTitleController::Breathe(const Breather& breather, Vec3 scale, float dur) const {
    // Back to rest first: begun from wherever it is, each breath would be shallower than the last.
    const float settle = HasStarted ? 0.5f : 0;
    KillTweens(breather.part);
    TweenScale(breather.part, breather.restScale, settle).RealTime();
    TweenScale(breather.part, scale, dur)
        .Delay(settle)
        .Ease(Ease::InOutSine)
        .Loops(-1, LoopType::Yoyo)
        .RealTime();
}

void UiTitleController::StopIdle() {
    for (const Ref<Object>& pivot : rayPivots) KillTweens(pivot);
    for (const Breather& ray : _glowRays) KillTweens(ray.part);
    longRays.clear();
}

void UiTitleController::CheckRaysAnimation() {
    // Also right on a restart: groups still flashing are not available and are already in
    // rayCount.
    for (int i = 0; i < std::ssize(rays) && rayCount < ALLOWED_RAY; ++i) {
        if (!rays[i]->IsAvailable) continue;
        ++rayCount;
        const auto done = [this, i] {
            // The count and the long list are brought up to date before the search, so that the
            // freed place can be filled at once, even by the same group.
            --rayCount;
            CleanupLongRays(i);
            CheckRaysAnimation();
        };
        rays[i]->StartAnimation(CheckLongRay(i), {this, done});
    }
}

// The first long ray is group 1, and later ones must lie two places from a long one, so they all
// have odd indices. When every group is free, the first pass makes 1, 3, 5 and 7 long; group 9 is
// then refused by the limit of four.
bool UiTitleController::CheckLongRay(int index) {
    const auto twoAway = [index](int other) { return std::abs(other - index) == 2; };
    const bool isLong = longRays.empty() ? index == 1
                                         : longRays.size() < kMostLongRays &&
                                               std::any_of(longRays.begin(), longRays.end(), twoAway);
    if (isLong) longRays.push_back(index);
    return isLong;
}

// ---- Making room

void UiTitleController::OnOtherButtonsShown() {
    otherButtonsOn = true;
    SlideTo(_restY + kSlideUp);
}

void UiTitleController::OnOtherButtonsHid() {
    otherButtonsOn = false;
    if (HasStarted) return SlideTo(_restY);

    // The game is just starting: the title fades in where it rests.
    CanvasGroup& group = *object().Get<CanvasGroup>();
    group.alpha = 0;
    TweenAlpha(group, 1, 1.5f).Delay(0.3f).RealTime();
    // A slide still under way would move the title off its rest height again.
    _slide.Kill();
    Rect& rect = Rect::Of(object());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, _restY});
    object().SetLocalScale(kOne);
}

void UiTitleController::SlideTo(float y) {
    // Its target is this behaviour, so that it is spared when the title pops in
    // and stops the object's tweens.
    Rect& rect = Rect::Of(object());
    // Read from where the title is now, so a slide that is reversed halfway turns back without a
    // jump.
    const Vec2 from = rect.anchoredPosition();
    _slide.Kill();
    _slide = TweenNumber(this, from.y, y, 0.3f, [&rect, from](float now) {
        rect.SetAnchoredPosition({from.x, now});
    });
    _slide.Ease(Ease::OutBack).RealTime();
}

}  // namespace karn
