#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace karn {

class Button;
class Registry;

/// The top of an interface tree, drawn over the world. Its rectangle is the screen, so the world position of
/// anything below it is its position on the screen. Canvases do not nest.
class Canvas : public Component {
public:
    int sortOrder = 0;  // a higher one lies on top

    /// The live canvases, from the back to the front.
    static std::vector<Ref<Canvas>> All();

    void Describe(Fields& fields) override;
    void OnCreated() override;
};

/// The front-most object that catches touches at that point: a live button, scroll area, or graphic with
/// `catchesTouches`.
Ref<Object> HitTest(Vec2 screenPoint);

/// Whether a tap at the button's centre, made now, would click it.
bool IsTappable(const Button& button);

/// The button on which the finger that is down landed. Known before `Tick`; none after the release's frame.
Ref<Object> SelectedElement();

/// Arranges every live layout group, outer ones first.
void ArrangeCanvases();

void RegisterCanvas(Registry& registry);

}  // namespace karn
