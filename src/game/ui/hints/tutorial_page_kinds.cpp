/*
 * Gives the hint pages three ways to appear: animators, a fading group with a sliding image, and
 * coloured graphics with moving items. In each, PlayPage cancels a pending close and fades in,
 * while ExitPage fades out and queues OnCompleteExit for the moment the fade ends. That queued
 * call carries an id, by which a later PlayPage can find and kill it. The base class holds the
 * playing flag and the end rule, so each override calls it.
 */
#include "game/ui/hints/tutorial_page_kinds.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "game/core/utils/canvas.h"
#include "game/core/utils/effects.h"

namespace karn {

// ---- TutorialAnimPage

void TutorialAnimPage::Describe(Fields& fields) {
    TutorialPage::Describe(fields);
    fields("_animations", _animations);
}

void TutorialAnimPage::OnCreated() {
    _canvas = object().Get<CanvasGroup>();
    _exitTweenId = object().name + "_exitTween";
}

void TutorialAnimPage::OnEnabled() {
    // Only the first time: after that, an idle page has none that are active.
    if (_graphics.empty()) _graphics = object().GetAllBelow<Graphic>();
    // The page starts hidden and fully transparent, so that PlayPage has something to fade in
    // from.
    SetShown(false);
    _canvas->alpha = 0;
}

void TutorialAnimPage::SetShown(bool shown) {
    for (const Ref<Graphic>& graphic : _graphics) graphic->object().SetActive(shown);
    for (const Ref<Animator>& animator : _animations) animator->Switch(shown);
}

void TutorialAnimPage::PlayPage() {
    // Setting the end type has just queued a close. Left alive, it would hide the page 0.3 s after
    // it opened and clear its playing flag.
    KillTweens(_exitTweenId);
    KillTweens(_canvas);
    TutorialPage::PlayPage();
    SetShown(true);
    // The target's place is worked out once, here; the gesture does not follow a target that moves
    // later.
    if (target) Rect::Of(object().Child(0)).SetAnchoredPosition(Utils::WorldToCanvasPos(target->position()));
    TweenAlpha(*_canvas, 1, kFadeDur);
}

void TutorialAnimPage::ExitPage() {
    TutorialPage::ExitPage();
    KillTweens(_canvas);
    // A repeated exit replaces the queued close, so one finish runs, counted from the latest call.
    KillTweens(_exitTweenId);
    TweenAlpha(*_canvas, 0, kFadeDur).RealTime();
    const auto finish = [this] {
        SetShown(false);
        OnCompleteExit();
    };
    // The wait is as long as the fade, so the graphics are switched off when they can no longer be
    // seen.
    DelayedCall(kFadeDur, {this, finish}).Id(_exitTweenId);
}

// ---- TutorialCustomPage

void TutorialCustomPage::Describe(Fields& fields) {
    TutorialPage::Describe(fields);
    fields("_images", _images);
    fields("_texts", _texts);
    fields("canvasGroup", canvasGroup);
    fields("_alphaTweenDur", _alphaTweenDur);
}

void TutorialCustomPage::OnCreated() {
    _virtualTweenId = Utils::GetObjectTweenID(object(), "VIRTUAL");
    canvasGroup->alpha = 0;
}

void TutorialCustomPage::Reset() {
    KillTweens(_virtualTweenId);
    for (const Ref<Image>& image : _images) KillTweens(image);
    for (const Ref<Text>& text : _texts) KillTweens(text);
}

void TutorialCustomPage::PlayPage() {
    // The flag stays set during the fade out, so a call in that time is ignored too.
    if (_playing) return;
    TutorialPage::PlayPage();
    // This also kills the close that SetEndType queued through ExitPage, which would otherwise end
    // the page after _alphaTweenDur.
    Reset();
    KillTweens(canvasGroup);
    TweenAlpha(*canvasGroup, 1, _alphaTweenDur);
}

void TutorialCustomPage::ExitPage() {
    TutorialPage::ExitPage();
    KillTweens(canvasGroup);
    TweenAlpha(*canvasGroup, 0, _alphaTweenDur).RealTime();
    DelayedCall(_alphaTweenDur, {this, &TutorialCustomPage::OnCompleteExit}).Id(_virtualTweenId);
}

void TutorialCustomPage::OnCompleteExit() {
    TutorialPage::OnCompleteExit();
    Reset();
    // The image goes back to its origin once the page has faded, where the jump is not seen.
    _slide.Stop();
    for (const Ref<Image>& image : _images) KillTweens(image->object());
}

bool TutorialCustomPage::Receive(const Message& message) {
    if (message.name == "OnGoRight") {
        // The number is handed on, but the three handlers ignore it: a cue starts its slide at
        // once. "OnGoLeft" slides by (-200, 0), whatever the number.
        OnGoRight(message.number);
    } else if (message.name == "OnGoLeft") {
        OnGoLeft(message.number);
    } else if (message.name == "OnWalkDown") {
        OnWalkDown(message.number);
    } else {
        return false;
    }
    return true;
}

void TutorialCustomPage::Cue(Vec2 offset) {
    // AnimateItem reads the first image without a check, so a page with no images must stop here.
    if (!_images.empty()) AnimateItem(offset, 0);
}

void TutorialCustomPage::AnimateItem(Vec2 offset, float delay) {
    const auto again = [this, offset] {
        // The flag is asked again after each showing, so the repeats end with the page.
        if (_playing) AnimateItem(offset, GestureSlide::kRest);
    };
    // The slide fades the whole group and not just the image, so everything in the group goes and
    // returns with each showing.
    _slide.Play(*canvasGroup, _images[0]->rect(), {.offset = offset, .delay = delay}, {this, again});
}

// ---- TutorialTweenPage

void TutorialMoveItem::Describe(Fields& fields) {
    fields("rect", rect);
    fields("targetPos", targetPos);
    fields("duration", duration);
    fields("loopType", loopType);
}

void TutorialTweenPage::Describe(Fields& fields) {
    TutorialPage::Describe(fields);
    fields("_movingItems", _movingItems);
    fields("_alphaTweenDur", _alphaTweenDur);
}

void TutorialTweenPage::OnCreated() {
    _graphics = object().GetAllBelow<Graphic>();
    // The graphics' own colours are overwritten here, and PlayPage fades to plain white, so a tint
    // set in the content does not show.
    for (const Ref<Graphic>& graphic : _graphics) graphic->color = kClearWhite;
    // Positions are stored in the order of _movingItems. ResetMovingItems pairs the two lists by
    // index, so the items must not be added to or reordered afterwards.
    for (const TutorialMoveItem& item : _movingItems) _defaultPos.push_back(item.rect->anchoredPosition());
    _virtualTweenId = Utils::GetObjectTweenID(object(), "VIRTUAL");
}

void TutorialTweenPage::Reset() {
    KillTweens(_virtualTweenId);
    for (const Ref<Graphic>& graphic : _graphics) KillTweens(graphic);
    for (const TutorialMoveItem& item : _movingItems) KillTweens(item.rect->object());
}

void TutorialTweenPage::ResetMovingItems() {
    for (size_t i = 0; i < _movingItems.size(); ++i)
        _movingItems[i].rect->SetAnchoredPosition(_defaultPos[i]);
}

void TutorialTweenPage::PlayPage() {
    if (_playing) return;
    TutorialPage::PlayPage();
    // Old moves are killed before the items go back, or one still running would pull them away
    // again.
    Reset();
    ResetMovingItems();
    for (const Ref<Graphic>& graphic : _graphics) TweenColor(*graphic, kWhite, _alphaTweenDur);
    for (const TutorialMoveItem& item : _movingItems)
        TweenAnchoredPosition(*item.rect, item.targetPos, item.duration).Loops(-1, item.loopType);
}

void TutorialTweenPage::ExitPage() {
    TutorialPage::ExitPage();
    // A close that is already queued is dropped, so that repeated exits end in a single
    // OnCompleteExit.
    KillTweens(_virtualTweenId);
    for (const Ref<Graphic>& graphic : _graphics) {
        // A graphic may already be destroyed when the exit comes from the page being disabled.
        if (!graphic) continue;
        KillTweens(graphic);
        TweenColor(*graphic, kClearWhite, _alphaTweenDur).RealTime();
    }
    DelayedCall(_alphaTweenDur, {this, &TutorialTweenPage::OnCompleteExit}).Id(_virtualTweenId);
}

void TutorialTweenPage::OnCompleteExit() {
    TutorialPage::OnCompleteExit();
    // The items return after the fade, while they are transparent.
    ResetMovingItems();
}

}  // namespace karn
