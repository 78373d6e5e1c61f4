#pragma once

#include "engine/canvas/graphic.h"

namespace karn {

class Picture;

/// A picture of any kind tinted by `color`, or that plain colour when it has none.
class Image : public Graphic {
public:
    Ref<Picture> picture;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, Color tint) const override;
};

/// A rim in one colour around the shape of the image on its object.
class ImageOutline : public Component {
public:
    Color color{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // how far it reaches out across and up; the signs do not matter

    void Describe(Fields& fields) override;
};

}  // namespace karn
