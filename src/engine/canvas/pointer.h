#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace karn {

class Button;
class ScrollArea;
struct Touch;

/// The service that turns touches into clicks and drags. It follows one finger at a time: the first that
/// lands on a button or a scroll area.
class Pointer {
public:
    /// After the frame's touches are known, and before `Tick`.
    void Update();

    /// The button that a finger landed on, up to and including the frame of its release.
    Ref<Button> selected() const { return _selected; }
    /// The button that would click if the finger lifted now.
    Ref<Button> heldButton() const;

private:
    struct Press {
        int finger = 0;
        Vec2 start, position;
        Ref<Button> button;
        Ref<ScrollArea> area;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void End(const Touch& touch);

    std::optional<Press> _press;
    Ref<Button> _selected;
};

}  // namespace karn
