/*
 * Works out a flat picture's size and its box in the world.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/content/fields.h"

namespace karn {

Vec2 SpriteRenderer::size() const {
    // The picture keeps its shape: 200 by 100 at height 2 becomes 4 by 2. Without a picture it is
    // a square.
    return sprite ? sprite->size() * (height / sprite->size().y) : Vec2{height, height};
}

Bounds SpriteRenderer::bounds() const {
    // With pivot (0.5, 0) the centre lies half a height above the object.
    const Bounds flat{ToVec3(size() * (Vec2{0.5f, 0.5f} - pivot)), ToVec3(size() / 2)};
    return flat.Transformed(object().localToWorld());
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("figure", figure);
    fields("color", color);
    fields("height", height);
    fields("pivot", pivot);
    fields("flipX", flipX);
    fields("billboard", billboard);
    fields("onTop", onTop);
    fields("order", order);
}

}  // namespace karn
