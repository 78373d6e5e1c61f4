/*
 * Draws an image as a single quad, preceded by four shifted copies when its object carries a live
 * outline. Draw starts from the rectangle's area, narrows it to the picture's shape if asked, and
 * adds the copies first so that the image covers their middle.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/draw_list.h"
#include "engine/content/fields.h"
#include "engine/graphics/picture.h"

namespace karn {
namespace {

/// The largest box of that shape in the middle of `area`.
Area Fitted(const Area& area, Vec2 shape) {
    // The smaller ratio keeps both sides within the area: a 50 by 50 shape in a 200 by 100 area
    // scales by min(4, 2) = 2, to 100 by 100.
    const Vec2 half = shape * std::min(area.size().x / shape.x, area.size().y / shape.y) / 2;
    const Vec2 center = area.At({0.5f, 0.5f});
    return {center - half, center + half};
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", picture);
    fields("keepAspect", keepAspect);
}

void Image::Draw(DrawList& list, Color tint) const {
    const Color shown = color * tint;
    Area area = rect().area();
    if (picture && keepAspect) area = Fitted(area, picture->size());

    if (const Ref<ImageOutline> outline = object().Get<ImageOutline>(); outline && outline->IsLive()) {
        // Multiplying by the image's shown alpha makes the rim fade along with it: 0.5 of 0.5
        // gives 0.25.
        const DrawList::Fill rim{outline->color.WithAlpha(outline->color.a * shown.a), picture, true};
        for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const Vec2 shift = outline->effectDistance * side;
            list.Add(object(), {area.min + shift, area.max + shift}, rim);
        }
    }
    list.Add(object(), area, {shown, picture});
}

void ImageOutline::Describe(Fields& fields) {
    fields("color", color);
    fields("effectDistance", effectDistance);
}

}  // namespace karn
