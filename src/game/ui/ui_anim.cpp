/*
 * Brings interface elements in and out with short tweens in real time. GetEnabledElements collects
 * what should move, and ElementsEnter and ElementsExit choose an animation by the start of each
 * object's name: a pause button spins, a resume button pops, and the rest pop at slightly
 * different moments. The enter, exit and click animations first kill the target's running tweens,
 * so the latest call wins.
 */
#include "game/ui/ui_anim.h"

#include "engine/canvas/button.h"
#include "engine/math/random.h"
#include "engine/scene/layers.h"
#include "engine/tween/object_tweens.h"
#include "game/core/constants.h"
#include "game/core/utils/geometry.h"

namespace karn::UIAnim {
namespace {

constexpr float kPauseSpinDur = 0.4f;
constexpr float kResumePopDur = 0.3f;
constexpr float kLongestStagger = 0.3f;
constexpr float kSpinScaleShare = 0.15f;  // of a spin, spent growing or shrinking

bool IsPause(const Object& element) {
    return element.name.starts_with("Pause");
}

bool IsResume(const Object& element) {
    return element.name.starts_with("Resume");
}

// Lets the scale animations leave alone a title that is already where they would take it.
bool IsTitleAt(const Object& target, Vec3 scale) {
    return target.tag == Constants::TAG_TITLE && Utils::VectorEqual(target.localScale(), scale);
}

Object& MovingPart(Object& element) {
    // For these two buttons the graphic moves instead of the button object itself.
    return IsPause(element) || IsResume(element) ? element.Get<Button>()->targetGraphic->object() : element;
}

/// A whole turn that ends upright, also when the one before it was cut short.
Tween FullTurn(Object& target, float dur) {
    // This ends scale tweens too, so callers must start theirs after the turn.
    KillTweens(target);
    target.SetLocalEuler(kZero);
    return TweenLocalRotation(target, {0, 0, 360}, dur, RotateMode::Beyond360).RealTime();
}

}  // namespace

Elements GetEnabledElements(Object& xform, bool skipTitle) {
    const int layer = LayerNamed(Constants::LAYER_UI_ANIM);
    Elements elements;
    xform.Walk([&](Object& object) {
        if (!object.activeByItself()) return false;
        // A skipped title is not collected, but the walk still goes on to its children.
        if (object.layer != layer || (skipTitle && object.tag == Constants::TAG_TITLE)) return true;
        elements.emplace_back(object);
        // What hangs below a collected element moves along with it, so it is not collected as
        // well.
        return false;
    });
    return elements;
}

void ElementsEnter(const Elements& elements, float dur, float delay) {
    for (const Ref<Object>& element : elements) {
        if (IsPause(*element)) {
            // The pause button takes neither the caller's duration nor its delay.
            RotateEnter(MovingPart(*element), kPauseSpinDur, 0);
        } else if (IsResume(*element)) {
            ScaleEnter(MovingPart(*element), kResumePopDur, Ease::OutBack, delay);
        } else {
            // The stagger comes on top of the delay: with a delay of 0.2 an element starts between
            // 0.2 and 0.5 s.
            ScaleEnter(*element, dur, Ease::OutBack, delay + RandomFloat(0, kLongestStagger));
        }
    }
}

void ElementsExit(const Elements& elements, float dur, float delay) {
    for (const Ref<Object>& element : elements) {
        if (IsPause(*element)) {
            RotateExit(MovingPart(*element), kPauseSpinDur);
        } else if (IsResume(*element)) {
            ScaleExit(MovingPart(*element), kResumePopDur, Ease::InQuad, delay);
        } else {
            ScaleExit(*element, dur, Ease::InBack, delay + RandomFloat(0, kLongestStagger));
        }
    }
}

void ForceElementsEnter(const Elements& elements) {
    // Uses the same part that the exit shrank, or a pause or resume graphic would stay at zero.
    for (const Ref<Object>& element : elements) MovingPart(*element).SetLocalScale(kOne);
}

void ScaleEnter(Object& target, float dur, Ease ease, float delay) {
    KillTweens(target);
    // A title caught halfway is not at full scale, so it does pop again from zero.
    if (IsTitleAt(target, kOne)) return;
    target.SetLocalScale(kZero);
    TweenScale(target, kOne, dur).Ease(ease).Delay(delay).RealTime();
}

void ScaleExit(Object& target, float dur, Ease ease, float delay, Action OnComplete) {
    KillTweens(target);
    // OnComplete is not called when the title is already gone.
    if (IsTitleAt(target, kZero)) return;
    TweenScale(target, kZero, dur).Ease(ease).Delay(delay).RealTime().OnComplete(std::move(OnComplete));
}

void RotateEnter(Object& target, float dur, float delay, Action OnComplete) {
    FullTurn(target, dur).Ease(Ease::OutBack);
    // The growth starts from the scale the target has and takes only 0.15 * 0.4 = 0.06 s of a
    // pause button's spin.
    TweenScale(target, kOne, kSpinScaleShare * dur).Delay(delay).RealTime().OnComplete(std::move(OnComplete));
}

void RotateExit(Object& target, float dur, Action OnComplete) {
    FullTurn(target, dur);
    // Waits so that the shrinking ends together with the turn: for 0.4 s it starts at 0.34 s and
    // lasts 0.06 s.
    TweenScale(target, kZero, kSpinScaleShare * dur)
        .Delay((1 - kSpinScaleShare) * dur)
        .RealTime()
        .OnComplete(std::move(OnComplete));
}

void ClickAnim(Object& element) {
    constexpr float kHalf = 0.2f;
    KillTweens(element);
    const Vec3 scale = element.localScale();
    // Dips to a share of the element's own scale and returns to it, so elements not drawn at scale
    // 1 keep their size.
    TweenScale(element, scale * 0.8f, kHalf).RealTime().OnComplete(&element, [&element, scale] {
        TweenScale(element, scale, kHalf).RealTime();
    });
}

Tween SpinForever(Object& pivot) {
    // Each loop adds another 90 degrees in 3 seconds, a whole turn in 12, and the linear ease
    // hides the joins. Running tweens are not killed here, so the caller has to do that first.
    return TweenLocalRotation(pivot, pivot.localEuler() + Vec3{0, 0, 90}, 3, RotateMode::Beyond360)
        .Ease(Ease::Linear)
        .Loops(-1, LoopType::Incremental)
        .RealTime();
}

}  // namespace karn::UIAnim
