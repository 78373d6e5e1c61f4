/*
 * Works out a rectangle's box from its anchors, pivot and size, and keeps the object's local
 * position in step. The box's extent is computed on demand from the nearest rectangle above, so
 * resizing a parent can change what lies below it. Reshape therefore notes the anchored positions
 * before a change and sets them again afterwards. Until `_placed` is set, the authored position
 * stands in for the object's own.
 */
#include "engine/canvas/rect.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/content/fields.h"
#include "engine/system/application.h"

namespace karn {

Rect& Rect::Of(Object& object) {
    const Ref<Rect> rect = object.Get<Rect>();
    return rect ? *rect : object.Add<Rect>();
}

void Rect::Describe(Fields& fields) {
    bool stretch = false;
    std::optional<Vec2> anchor;
    fields("stretch", stretch);
    fields("anchor", anchor);
    // The shorthands come before the exact fields, which can then override them. Stretching also
    // resets the pivot to the middle and the size to the default.
    if (stretch) _shape = {.anchorMin = {0, 0}, .anchorMax = {1, 1}};
    if (anchor) _shape.anchorMin = _shape.anchorMax = *anchor;

    fields("anchorMin", _shape.anchorMin);
    fields("anchorMax", _shape.anchorMax);
    fields("pivot", _shape.pivot);
    fields("size", _shape.size);
    // Refreshed first, so that recording a rectangle that has been placed gives its present
    // position and not the authored one.
    _authoredPosition = anchoredPosition();
    fields("position", _authoredPosition);
}

void Rect::OnCreated() {
    // The inactive rectangles below are placed too, so that their objects' positions can be read and set.
    if (!_placed) Reshape(_shape);
}

Area Rect::ParentArea() const {
    for (Ref<Object> above = object().parent(); above; above = above->parent()) {
        if (const Ref<Rect> rect = above->Get<Rect>()) return rect->area();
    }
    return {{}, ScreenSize()};
}

Area Rect::area() const {
    Vec2 extent = _shape.size;
    // Anchors at 0 and 1 in a parent 300 wide, with size -20, give 280; a pivot of 0.5 then puts
    // the box from -140 to 140. Coinciding anchors add nothing, which spares the walk up the
    // parents.
    if (_shape.anchorMin != _shape.anchorMax)
        extent += ParentArea().size() * (_shape.anchorMax - _shape.anchorMin);
    const Vec2 min = -(extent * _shape.pivot);
    return {min, min + extent};
}

Vec2 Rect::AnchorPoint() const {
    return ParentArea().At(Area{_shape.anchorMin, _shape.anchorMax}.At(_shape.pivot));
}

Vec2 Rect::anchoredPosition() const {
    return _placed ? object().localPosition().xy() - AnchorPoint() : _authoredPosition;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    _placed = true;
    object().SetLocalPosition(ToVec3(AnchorPoint() + position, object().localPosition().z));
}

void Rect::Reshape(const Shape& shape) {
    // A rectangle not yet placed goes on even with an equal shape, because setting its position
    // below is what places it.
    if (_placed && shape == _shape) return;
    std::vector<std::pair<Ref<Rect>, Vec2>> positions;
    for (const Ref<Rect>& rect : object().GetAllBelow<Rect>(true))
        positions.emplace_back(rect, rect->anchoredPosition());
    _shape = shape;
    // The order of these calls does not matter: the anchor points depend on shapes and the screen
    // size, not on positions.
    for (const auto& [rect, position] : positions) rect->SetAnchoredPosition(position);
}

void Rect::SetSize(Vec2 size) {
    Reshape({_shape.anchorMin, _shape.anchorMax, _shape.pivot, size});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    Reshape({min, max, _shape.pivot, _shape.size});
}

void Rect::SetPivot(Vec2 pivot) {
    Reshape({_shape.anchorMin, _shape.anchorMax, pivot, _shape.size});
}

Vec2 Rect::lowerOffset() const {
    return anchoredPosition() - _shape.size * _shape.pivot;
}

Vec2 Rect::upperOffset() const {
    return lowerOffset() + _shape.size;
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    SetSize(max - min);
    // This is lowerOffset turned round: offsets 10 and 110 with pivot 0.5 give size 100 and
    // position 60, and 60 - 50 is 10 again.
    SetAnchoredPosition(Area{min, max}.At(_shape.pivot));
}

Vec2 Rect::ScreenCenter() const {
    return object().localToWorld().Point(ToVec3(area().At({0.5f, 0.5f}))).xy();
}

bool Rect::Covers(Vec2 screenPoint) const {
    const Affine& pose = object().localToWorld();
    const float determinant = pose.x.x * pose.y.y - pose.x.y * pose.y.x;
    // A flattened pose has no inverse, and the division below would blow up.
    if (std::abs(determinant) < 1e-8f) return false;
    const Vec2 p = screenPoint - pose.origin.xy();
    // Brings the point into the object's space by inverting the pose's x and y axes. At scale 2
    // the determinant is 4, and (10, 6) becomes (20, 12) / 4 = (5, 3).
    return area().Contains(Vec2{p.x * pose.y.y - p.y * pose.y.x, p.y * pose.x.x - p.x * pose.x.y} /
                           determinant);
}

}  // namespace karn
