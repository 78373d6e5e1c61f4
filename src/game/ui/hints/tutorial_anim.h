#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace karn {

class CanvasGroup;
class Rect;

/// One showing of a gesture: a hand fades in, slides, fades out and is put back where it began.
class GestureSlide {
public:
    static constexpr float kRest = 0.6f;  // seconds between showings

    struct Options {
        Vec2 offset;
        float delay = 0;
        bool realTime = false;
    };

    /// Takes the place of the showing that runs.
    void Play(CanvasGroup& group, Rect& item, Options options, Action onDone);
    /// Puts the hand back.
    void Stop();

private:
    Ref<Rect> _item;
    Vec2 _origin;
    std::array<Tween, 3> _steps;
};

/// Shows a gesture over and over while it is enabled, in real time.
class TutorialAnim : public Behaviour {
public:
    Ref<CanvasGroup> item;
    Vec2 offset;
    bool playing = false;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void AnimateItem(float delay);

    GestureSlide _slide;
};

}  // namespace karn
