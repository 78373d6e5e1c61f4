#pragma once

#include "engine/canvas/rect.h"
#include "engine/math/color.h"

namespace karn {

class DrawList;

/// Something drawn in its object's rectangle while it is live, over its parent and its earlier siblings.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// Keeps touches from what lies behind it, even when it is clear, and hands them to the button above it.
    bool catchesTouches = false;

    Rect& rect() const { return Rect::Of(object()); }

    void Describe(Fields& fields) override;
    void OnCreated() override { rect(); }

    /// Adds its quads to the list, in `color` times `tint`.
    virtual void Draw(DrawList& list, Color tint) const = 0;
};

}  // namespace karn
