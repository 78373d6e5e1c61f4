/*
 * Turns a request for a hint into one open page. A request waits out its delay in a routine,
 * closes the pages that do not fit, then sets up and plays those that do. Pages call back into
 * SetBg for the shared backdrop, while SetCovered fades a group above both, so covering the hints
 * does not disturb their own fades.
 */
#include "game/ui/hints/tutorial_manager.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "game/core/level/level_manager.h"
#include "game/ui/hints/tutorial_page.h"

namespace karn {
namespace {

constexpr float kCoverDur = 0.3f;

}  // namespace

void TutorialManager::Describe(Fields& fields) {
    fields("_pages", _pages);
    fields("bg", bg);
}

void TutorialManager::OnCreated() {
    RegisterInstance();
    _cover = object().Get<CanvasGroup>();
}

void TutorialManager::OnEnabled() {
    Listen(LevelManager::levelLoadedEvent, &TutorialManager::OnLevelLoaded);
}

void TutorialManager::OnLevelLoaded() {
    ExitAll();
    // A paper of the old level that was open when it went away never closes.
    SetCovered(false);
}

void TutorialManager::PlayTutorial(const TutorialData& tutorial, Ref<Object> target) {
    RestartRoutine(_startRoutine, PlayTutorialRoutine(tutorial, target));
}

// Both parameters are taken by value, because the routine outlives the call that started it and a
// reference could dangle after the wait.
Routine TutorialManager::PlayTutorialRoutine(TutorialData tutorial, Ref<Object> target) {
    co_await Seconds(tutorial.delay);

    // The others leave first, or their going would take the backdrop from under the new page.
    const auto wanted = [&](const TutorialPage& page) {
        // Once the player has made the gesture, no page of that type is wanted: an open one closes
        // and none opens.
        return page.type == tutorial.type && page.canStart();
    };
    for (const Ref<TutorialPage>& page : _pages) {
        if (!wanted(*page)) page->ExitPage();
    }
    for (const Ref<TutorialPage>& page : _pages) {
        if (!wanted(*page) || page->IsPlaying()) continue;
        page->target = target;
        page->endSeconds = tutorial.endSeconds;
        // The end type comes after endSeconds, which a timed rule reads at once, and before
        // PlayPage, because setting it runs the page's exit.
        page->SetEndType(tutorial.endType);
        page->PlayPage();
    }
}

void TutorialManager::ExitAll() {
    // A request that still waits is dropped too, or its page would open after the others had
    // closed.
    _startRoutine.Stop();
    for (const Ref<TutorialPage>& page : _pages) page->ExitPage();
}

bool TutorialManager::IsPlaying() const {
    // A page that is fading out still counts as playing.
    return std::any_of(_pages.begin(), _pages.end(), [](const auto& page) { return page->IsPlaying(); });
}

void TutorialManager::SetCovered(bool state) {
    KillTweens(_cover);
    TweenAlpha(*_cover, state ? 0 : 1, kCoverDur);
}

void TutorialManager::SetBg(float alpha, float dur, float delay) {
    // The old fade is finished before the image is switched on. If it was a fade to 0, its end
    // could otherwise switch the image off under the new one.
    CompleteTweens(bg);
    bg->Switch(true);
    TweenAlpha(*bg, alpha, dur).Delay(delay).OnComplete(this, [this, alpha] {
        if (alpha == 0) bg->Switch(false);
    });
}

}  // namespace karn
