#pragma once

#include "backend/gl/gl_renderer.h"
#include "engine/math/vector.h"

namespace karn {

/// Where the game's screen lies on a surface of real pixels: as large as fits, in the middle.
class ScreenFit {
public:
    ScreenFit() = default;
    /// With `mayTurn`, the game lies on its side on a surface that is taller than wide.
    ScreenFit(Vec2 screenSize, int surfaceWidth, int surfaceHeight, bool mayTurn);

    const Viewport& viewport() const { return _viewport; }
    /// From a place on the surface, in fractions of its size from the top left, to the game's screen.
    Vec2 ToScreen(Vec2 place) const;

private:
    Vec2 _screenSize;
    Vec2 _surfaceSize;
    Viewport _viewport;
};

}  // namespace karn
