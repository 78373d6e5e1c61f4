#pragma once

#include "engine/canvas/rect.h"
#include "engine/content/enum_names.h"

namespace karn {

/// Lines up its active children's rectangles, left to right or top to bottom, every frame after `LateTick`.
/// A child keeps its own size, whatever its scale, unless a `LayoutElement` or `fillAcross` says otherwise.
class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;

        void Describe(Fields& fields);
    };

    Direction direction = Direction::Horizontal;
    Padding padding;
    float spacing = 0;
    Vec2 alignment{0.5f, 0.5f};  // [0, 1] is top left, [1, 0] bottom right
    /// Shares the room that is left over evenly around the children.
    bool spread = false;
    /// Makes every child as tall as the row, or as wide as the column.
    bool fillAcross = false;

    void Arrange();

    void Describe(Fields& fields) override;
};

KARN_ENUM_NAMES(LayoutGroup::Direction, "Horizontal", "Vertical")

/// While it is switched on, its object's width in a row is a share of what the fixed children leave.
class LayoutElement : public Component {
public:
    float flexibleWidth = 0;  // its weight among the row's flexible children; 0 keeps its own width

    void Describe(Fields& fields) override;
};

}  // namespace karn
