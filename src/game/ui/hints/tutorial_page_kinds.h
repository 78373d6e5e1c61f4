// The three ways in which a hint page shows its gesture. Each fades in with game time and out with real time,
// so that a pause closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/ui/hints/tutorial_anim.h"
#include "game/ui/hints/tutorial_page.h"

namespace karn {

class Animator;
class CanvasGroup;
class Graphic;
class Image;
class Rect;
class Text;

/// Shows its gesture with animators. Its first child goes over the target, when there is one.
class TutorialAnimPage : public TutorialPage {
public:
    std::vector<Ref<Animator>> _animations;

    void Describe(Fields& fields) override;
    void PlayPage() override;
    void ExitPage() override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void SetShown(bool shown);

    Ref<CanvasGroup> _canvas;
    std::vector<Ref<Graphic>> _graphics;
    std::string _exitTweenId;
};

/// Fades as one group. Content may cue its first image to slide: "OnGoRight", "OnGoLeft", "OnWalkDown".
class TutorialCustomPage : public TutorialPage {
public:
    std::vector<Ref<Image>> _images;
    std::vector<Ref<Text>> _texts;
    Ref<CanvasGroup> canvasGroup;
    float _alphaTweenDur = 0.3f;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;
    void PlayPage() override;
    void ExitPage() override;

    void OnGoRight(float /*delay*/) { Cue({kSlideLength, 0}); }
    void OnGoLeft(float /*delay*/) { Cue({-kSlideLength, 0}); }
    void OnWalkDown(float /*delay*/) { Cue({0, -kSlideLength}); }

private:
    static constexpr float kSlideLength = 200;

    void OnCreated() override;
    void OnCompleteExit() override;

    void Reset();
    void Cue(Vec2 offset);
    void AnimateItem(Vec2 offset, float delay);

    GestureSlide _slide;
    std::string _virtualTweenId;
};

struct TutorialMoveItem {
    Ref<Rect> rect;
    Vec2 targetPos;
    float duration = 1;
    LoopType loopType = LoopType::Restart;

    void Describe(Fields& fields);
};

/// All white; moves its items to and fro.
class TutorialTweenPage : public TutorialPage {
public:
    std::vector<TutorialMoveItem> _movingItems;
    float _alphaTweenDur = 0.5f;

    void Describe(Fields& fields) override;
    void PlayPage() override;
    void ExitPage() override;

private:
    void OnCreated() override;
    void OnCompleteExit() override;

    void Reset();
    void ResetMovingItems();

    std::vector<Ref<Graphic>> _graphics;
    std::vector<Vec2> _defaultPos;
    std::string _virtualTweenId;
};

}  // namespace karn
