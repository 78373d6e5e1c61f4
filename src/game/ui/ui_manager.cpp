// The fade, and the one routine through which screens change.
#include "game/ui/ui_manager.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/screens/tutorial_scroll_screen.h"
#include "game/ui/title/ui_title_controller.h"
#include "game/ui/ui_anim.h"

namespace karn {

void UIManager::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("cornerGroup", cornerGroup);
    fields("splashScreen", splashScreen);
    fields("chapterScreen", chapterScreen);
    fields("chapterTitleScreen", chapterTitleScreen);
    fields("collectableScreen", collectableScreen);
    fields("tutorialScreen", tutorialScreen);
    fields("creditScreen", creditScreen);
    fields("deleteScreen", deleteScreen);
    fields("fadeImage", fadeImage);
    fields("clickBlocker", clickBlocker);
}

// The parent of the splash screen is the search root, so whatever lies beside the splash screen
// takes part in transitions too.
void UIManager::OnCreated() {
    RegisterInstance();
    if (splashScreen) _root = splashScreen->parent();
}

// The splash screen's children are found by position: 0 the title, 1 the start group, 2 the
// settings group. Both groups must be set before WireButtons walks them, and the wiring must come
// before ShowSoundButton and LoadStartMenu, which use the button references that it fills in.
void UIManager::OnStarted() {
    splashScreen->SetLocalScale(Vec3::All(GameCamera::Instance().ui_scaler()));
    _titleAnim = splashScreen->Child(0).Get<UiTitleController>();
    _startGroup = splashScreen->Child(1);
    _settingsGroup = splashScreen->Child(2);
    WireButtons();
    ShowSoundButton(SoundManager::Instance().IsSoundOn());
    // Covers the scene while the opening transition spends its leaving half; SetVisible uncovers
    // the start menu just before its elements arrive.
    SetDark();
    LoadStartMenu();
}

Vec2 UIManager::GetScreenSize() const {
    return canvas->area().size();
}

// ---- The fade

void UIManager::SetFadeImage(Color color, const FadeOutOptions& timing) {
    // An earlier fade that ran on would switch the image off under this one.
    KillTweens(fadeImage);
    // Delay, loops and the completion callback count only for a timed fade.
    if (timing.duration == 0) {
        fadeImage->color = color;
        fadeImage->Switch(color.a != 0);
        return;
    }

    // An unseen image has no colour to leave: a fade to white must not pass through grey.
    if (fadeImage->color.a == 0) fadeImage->color = color.WithAlpha(0);
    fadeImage->Switch(true);
    const Tween fade = TweenColor(*fadeImage, color, timing.duration);
    fade.Delay(timing.delay).Ease(Ease::InOutQuad).RealTime();
    if (timing.loopNum > 0) fade.Loops(timing.loopNum, timing.loopTyp);
    // The callback runs after this call has returned, so it holds copies: `timing` may be a
    // temporary, as it is in FadeIn.
    fade.OnComplete(this, [this, color, onComplete = timing.onCompleteFunc] {
        onComplete();
        if (color.a == 0) fadeImage->Switch(false);
    });
}

void UIManager::FadeOut(const FadeOutOptions& fade) {
    if (fade.disable) {
        CharPlayer::Instance().SetEnabled(false);
        GameCamera::Instance().SetEnabled(false);
    }
    // `val` replaces the alpha of either colour, so the default of 1 ends fully opaque.
    const Color color = fade.color == kClear ? LevelLoader::Instance().bgColor : fade.color;
    SetFadeImage(color.WithAlpha(fade.val), fade);
}

void UIManager::FadeIn(float duration, float val, float delay) {
    SetFadeImage(fadeImage->color.WithAlpha(val), {.duration = duration, .delay = delay});
}

void UIManager::SetDark() {
    SetFadeImage(LevelLoader::Instance().bgColor, {.duration = 0});
}

void UIManager::SetVisible() {
    SetFadeImage(LevelLoader::Instance().bgColor.WithAlpha(0), {.duration = 0});
}

// ---- The transition

bool UIManager::NewSwitchRoutine(Transition transition) {
    if (_switchRoutineRunning) return false;
    // Set before the routine starts, so that a second request in the same frame is already
    // refused.
    _switchRoutineRunning = true;
    StartRoutine(SwitchRoutine(std::move(transition)));
    return true;
}

void UIManager::QueueSwitchRoutine(Transition transition) {
    StartRoutine(AwaitTurn(std::move(transition)));
}

// Tries again each frame until no transition runs. The transition is copied into each try; moving
// it would leave nothing to retry with after a refusal.
Routine UIManager::AwaitTurn(Transition transition) {
    while (!NewSwitchRoutine(transition)) co_await NextFrame();
}

Routine UIManager::SwitchRoutine(Transition t) {
    clickBlocker->SetActive(true);

    if (t.doOut) {
        if (t.fadeOut) {
            FadeOut({.duration = t.dur, .delay = t.delay});
            if (_pauseButton->activeInScene()) UIAnim::ElementsExit({_pauseButton}, t.dur, t.delay);
        } else {
            UIAnim::ElementsExit(UIAnim::GetEnabledElements(*_root, t.skipTitle), t.dur, t.delay);
        }
        // Only the leaving half includes the delay. With a `dur` of 1.2 and a `delay` of 1 the
        // layout changes after 2.2 seconds, and the arriving half ends 1.2 seconds later.
        co_await RealSeconds(t.dur + t.delay);
    }

    t.func();
    t.postFunc();

    if (t.doIn) {
        // Gathered only now, because the layout step has changed which elements are active.
        const UIAnim::Elements elements = UIAnim::GetEnabledElements(*_root, false);
        if (t.fadeIn) {
            // A fade does not scale anything, so elements that an earlier exit shrank must be
            // restored here.
            UIAnim::ForceElementsEnter(elements);
            // The leaving half may have popped the elements away without darkening anything, and
            // FadeIn starts from whatever alpha it finds.
            SetDark();
            FadeIn(t.dur);
            if (_pauseButton->activeInScene()) UIAnim::ElementsEnter({_pauseButton}, t.dur, 0);
        } else {
            // Takes away the cover that a fading first half left; otherwise the elements would
            // arrive behind it.
            SetVisible();
            UIAnim::ElementsEnter(elements, t.dur, 0);
        }
        co_await RealSeconds(t.dur);
    }

    // Cleared ahead of the last callback, so that a transition requested there is not dropped.
    _switchRoutineRunning = false;
    t.postInFunc();
    // A load that is under way keeps the blocker, and takes it down when it ends.
    clickBlocker->SetActive(LevelLoader::Instance().LevelLoading() || LevelManager::Instance().levelLoading);
}

}  // namespace karn
