#pragma once

#include <array>
#include <vector>

#include "engine/canvas/rect.h"
#include "engine/math/color.h"

namespace karn {

class Font;
class Picture;

/// Everything that the canvases show, as quads from the back to the front. The backend paints it.
class DrawList {
public:
    /// What fills a quad: with neither a picture nor a font, its plain colour.
    struct Fill {
        Color color;
        Ref<Picture> picture;
        bool shapeOnly = false;  // takes only its alpha from the picture
        Ref<Font> font;
        Area source{{0, 0}, {1, 1}};  // in fractions of the picture or of the font's atlas, y up
    };

    struct Quad {
        std::array<Vec2, 4> corners;  // screen pixels: lower left, lower right, upper right, upper left
        Fill fill;
    };

    /// What the live canvases show now.
    static DrawList OfCanvases();

    /// Adds `area` of the object's own space, unless it is clear or off the screen.
    void Add(const Object& object, const Area& area, const Fill& fill);

    const std::vector<Quad>& quads() const { return _quads; }

private:
    void AddSubtree(Object& object, float alpha, const Component* held);

    std::vector<Quad> _quads;
};

}  // namespace karn
