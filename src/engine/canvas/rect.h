#pragma once

#include "engine/scene/object.h"

namespace karn {

/// An upright box in some object's own space.
struct Area {
    Vec2 min, max;

    Vec2 size() const { return max - min; }
    /// The point at these fractions of the way across and up.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Gives an interface object a box, in screen pixels with y up. The box hangs from two anchors, which are
/// fractions of the nearest box above it (or of the screen), and the object's origin is its pivot. The
/// object's own position is the only record of where it is, so moving either one moves both.
///
/// In content: "anchorMin" and "anchorMax" (or "anchor" for both), "pivot", "position" (anchored) and
/// "size"; "stretch": true fills the parent. Left out, it is a point at the parent's centre.
class Rect : public Component {
public:
    /// The object's rectangle; one is added when it has none.
    static Rect& Of(Object& object);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the space between its anchors: its whole size where they coincide.
    Vec2 size() const { return _shape.size; }
    void SetSize(Vec2 size);

    /// Changing the anchors or the pivot keeps the anchored position and `size`.
    Vec2 anchorMin() const { return _shape.anchorMin; }
    Vec2 anchorMax() const { return _shape.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return _shape.pivot; }
    void SetPivot(Vec2 pivot);

    /// From the lower left anchor to that corner, and from the upper right anchor to that one.
    Vec2 lowerOffset() const;
    Vec2 upperOffset() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// The box as it comes out, around the pivot and before the object's scale.
    Area area() const;
    float width() const { return area().size().x; }
    float height() const { return area().size().y; }

    Vec2 ScreenCenter() const;
    /// Never true while it is scaled to nothing.
    bool Covers(Vec2 screenPoint) const;

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    struct Shape {
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size;
        bool operator==(const Shape&) const = default;
    };

    Area ParentArea() const;
    Vec2 AnchorPoint() const;
    void Reshape(const Shape& shape);

    Shape _shape;
    Vec2 _authoredPosition;  // stands in for the object's position until `_placed`
    bool _placed = false;
};

}  // namespace karn
