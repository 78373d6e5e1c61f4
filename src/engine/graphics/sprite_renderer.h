#pragma once

#include "engine/graphics/renderer.h"

namespace karn {

/// A shape that is drawn without a picture.
enum class Figure : uint8_t { None, Glow, Disc, Ring, Square, Diamond, Star, Leaf };
KARN_ENUM_NAMES(Figure, "None", "Glow", "Disc", "Ring", "Square", "Diamond", "Star", "Leaf")

/// A flat picture in its object's x-y plane, seen from both sides. With no picture it draws its `figure`.
class SpriteRenderer : public Renderer {
public:
    Ref<Picture> sprite;
    Figure figure = Figure::None;
    Color color = kWhite;
    float height = 1;  // in units; the width follows from the picture's shape
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool billboard = false;  // always faces the camera
    bool onTop = false;      // nothing hides it
    int order = 0;           // a higher one is drawn later, whatever the distance

    Vec2 size() const;
    Bounds bounds() const override;
    void Describe(Fields& fields) override;
};

}  // namespace karn
