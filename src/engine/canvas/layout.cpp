/*
 * Sets a group's children out in one line, with the same arithmetic for rows and columns. Arrange
 * measures the children in a first pass to find the spare room, then gives that room out in a
 * second pass as flexible widths, margins or an offset. Place turns each resulting box into a size
 * and position of the child's Rect.
 */
#include "engine/canvas/layout.h"

#include <vector>

#include "engine/content/fields.h"

namespace karn {
namespace {

float FlexibleWidth(const Rect& rect) {
    const Ref<LayoutElement> element = rect.object().Get<LayoutElement>();
    return element && element->switchedOn() ? element->flexibleWidth : 0;
}

/// Puts the rectangle over that box of its parent's space, whatever its anchors and pivot.
void Place(Rect& rect, const Area& box) {
    // The size is relative to the anchors' span, so only the difference is added. At size -20 over
    // a span of 300 the area is 280 wide; asking for 100 gives -20 + (100 - 280) = -200.
    rect.SetSize(rect.size() + (box.size() - rect.area().size()));
    Object& object = rect.object();
    object.SetLocalPosition(ToVec3(box.At(rect.pivot()), object.localPosition().z));
}

}  // namespace

void LayoutGroup::Padding::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("direction", direction);
    fields("padding", padding);
    fields("spacing", spacing);
    fields("alignment", alignment);
    fields("spread", spread);
    fields("fillAcross", fillAcross);
}

void LayoutGroup::Arrange() {
    const bool row = direction == Direction::Horizontal;
    // Below, x runs along the line and y across it, so a column is a row turned on its side.
    const auto turned = [row](Vec2 v) { return row ? v : Vec2{v.y, v.x}; };
    const Area outer = Rect::Of(object()).area();
    const Area inner{turned(outer.min + Vec2{padding.left, padding.bottom}),
                     turned(outer.max - Vec2{padding.right, padding.top})};
    const Vec2 align = turned(alignment);

    struct Item {
        Ref<Rect> rect;
        Vec2 size;
        float weight = 0;
    };
    std::vector<Item> items;
    // Each child below subtracts one spacing, but n children have n - 1 gaps, hence the extra one
    // here. With 320 of room, spacing 10 and two children of 100, 330 - 110 - 110 leaves 110.
    float spare = inner.size().x + spacing;
    float weights = 0;
    for (const Ref<Object>& child : object().children()) {
        const Ref<Rect> rect = child->Get<Rect>();
        if (!rect || !child->activeByItself()) continue;
        Item item{rect, turned(rect->area().size()), row ? FlexibleWidth(*rect) : 0};
        if (item.weight > 0) item.size.x = 0;
        if (fillAcross) item.size.y = inner.size().y;
        spare -= item.size.x + spacing;
        weights += item.weight;
        items.push_back(item);
    }
    if (items.empty()) return;
    if (!row) std::reverse(items.begin(), items.end());  // y is up, and a column starts at the top

    // Room that is not shared shifts the whole line by its alignment; when the children overflow,
    // `spare` is negative and the excess sticks out in the same proportion. Spreading 110 over two
    // children gives margins of 110 / 4 = 27.5.
    const float shared = weights > 0 || spread ? std::max(spare, 0.0f) : 0;
    const float margin = weights > 0 ? 0 : shared / static_cast<float>(2 * items.size());
    float along = inner.min.x + (spare - shared) * align.x;
    for (Item& item : items) {
        if (item.weight > 0) item.size.x = shared * item.weight / weights;
        // The same fraction of the child and of the inner box meet here, so 0.5 centres the child
        // across the line.
        const Vec2 min{along + margin, inner.At(align).y - item.size.y * align.y};
        Place(*item.rect, {turned(min), turned(min + item.size)});
        along += item.size.x + 2 * margin + spacing;
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields("flexibleWidth", flexibleWidth);
}

}  // namespace karn
