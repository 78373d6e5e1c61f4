/*
 * Scales the game's screen by one factor for both axes, centres it, and maps places on the surface
 * back through the same viewport, so that picture and touches agree.
 */
#include "platform/screen_fit.h"

#include <algorithm>

namespace karn {

ScreenFit::ScreenFit(Vec2 screenSize, int surfaceWidth, int surfaceHeight, bool mayTurn)
    : _screenSize(screenSize),
      _surfaceSize{static_cast<float>(surfaceWidth), static_cast<float>(surfaceHeight)} {
    _viewport.turned = mayTurn && surfaceHeight > surfaceWidth;
    const Vec2 shape = _viewport.turned ? Vec2{screenSize.y, screenSize.x} : screenSize;
    const float scale = std::min(_surfaceSize.x / shape.x, _surfaceSize.y / shape.y);
    // At least one pixel, since ToScreen divides by it.
    _viewport.width = std::max(RoundToInt(shape.x * scale), 1);
    _viewport.height = std::max(RoundToInt(shape.y * scale), 1);
    _viewport.x = (surfaceWidth - _viewport.width) / 2;
    _viewport.y = (surfaceHeight - _viewport.height) / 2;
}

Vec2 ScreenFit::ToScreen(Vec2 place) const {
    const Vec2 pixel = Vec2{place.x, 1 - place.y} * _surfaceSize;
    const float across = (pixel.x - static_cast<float>(_viewport.x)) / static_cast<float>(_viewport.width);
    const float up = (pixel.y - static_cast<float>(_viewport.y)) / static_cast<float>(_viewport.height);
    // Turned, a place at the picture's top left has across 0 and up 1, which gives the game's (0,
    // 0).
    return (_viewport.turned ? Vec2{1 - up, across} : Vec2{across, up}) * _screenSize;
}

}  // namespace karn
