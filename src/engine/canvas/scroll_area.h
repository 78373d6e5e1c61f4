#pragma once

#include "engine/canvas/rect.h"
#include "engine/scene/behaviour.h"

namespace karn {

/// Lets a finger drag `content` sideways from anywhere in this object's rectangle; a drag that starts on a
/// button inside it takes the place of the click. The content goes past either end only reluctantly, and
/// springs back when it is let go there, unless something else moves it.
///
/// The ends are where the content's edges meet this rectangle's.
class ScrollArea : public Behaviour {
public:
    Ref<Rect> content;
    /// When false the drag handlers still run, but the content stays where it is.
    bool horizontal = true;

    /// Called before the frame's `Tick`, while the finger is still among the touches.
    virtual void OnBeginDrag(Vec2 screenPoint);
    virtual void OnDrag(Vec2 screenPoint);
    virtual void OnEndDrag(Vec2 screenPoint);

    void Describe(Fields& fields) override;

private:
    float Overshoot() const;
    void Shift(float distance);
    Routine SpringBack();

    float _grabOffset = 0;  // from the finger to the content
    RoutineId _spring;
};

}  // namespace karn
