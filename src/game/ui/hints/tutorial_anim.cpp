/*
 * Plays a gesture as three overlapping tweens and repeats it by starting the next showing from the
 * end of the last. The slide remembers where the item stood, and every way of ending a showing
 * goes through Stop, which puts it back there. The first showing starts at once, later ones after
 * a rest.
 */
#include "game/ui/hints/tutorial_anim.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect.h"
#include "engine/content/fields.h"

namespace karn {

void GestureSlide::Play(CanvasGroup& group, Rect& item, Options options, Action onDone) {
    constexpr float kFade = 0.3f;
    constexpr float kMove = 1.5f;

    // Stop comes before the origin is read. Otherwise a showing cut off halfway would pass its
    // halfway point on as the new origin, and the item would drift.
    Stop();
    _item = item;
    _origin = item.anchoredPosition();
    // With a delay of 0.6 the fade in runs from 0.6 to 0.9 s, the move from 0.9 to 2.4 and the
    // fade out from 2.1 to 2.4. The last two end together, so the last step can report for the
    // whole showing.
    _steps = {TweenAlpha(group, 1, kFade).Delay(options.delay),
              TweenAnchoredPosition(item, _origin + options.offset, kMove).Delay(options.delay + kFade),
              TweenAlpha(group, 0, kFade).Delay(options.delay + kMove)};
    for (const Tween& step : _steps) step.RealTime(options.realTime);
    _steps.back().OnComplete(&group, [this, onDone] {
        if (!onDone) return;  // its owner, which also owns this slide, is gone
        Stop();
        onDone();
    });
}

void GestureSlide::Stop() {
    for (const Tween& step : _steps) step.Kill();
    if (_item) _item->SetAnchoredPosition(_origin);
    // Forgetting the item makes a second Stop harmless to a position that was set in between.
    _item = nullptr;
}

void TutorialAnim::Describe(Fields& fields) {
    fields("item", item);
    fields("offset", offset);
}

void TutorialAnim::OnEnabled() {
    playing = true;
    AnimateItem(0);
}

void TutorialAnim::OnDisabled() {
    playing = false;
    _slide.Stop();
}

void TutorialAnim::AnimateItem(float delay) {
    _slide.Play(*item, Rect::Of(item->object()), {.offset = offset, .delay = delay, .realTime = true},
                {this, [this] { AnimateItem(GestureSlide::kRest); }});
}

}  // namespace karn
