// From the world to the interface. Positions are in canvas units; percentages run from 0 to 100.
#pragma once

#include "engine/math/vector.h"

namespace karn {
class Object;
class Rect;
}  // namespace karn

namespace karn::Utils {

Vec2 WorldToCanvasPos(Vec3 pos);
Vec2 WorldToCanvasPercent(Vec3 pos);
Vec2 ViewportToCanvasPos(Vec2 pos);
Vec2 CanvasPosToPercent(Vec2 pos);
Vec2 CanvasPercentToPos(Vec2 percent);
Vec2 GetUIScreenPos(const Object& uiObj);
void SetCanvasPos(Rect& rt, Vec2 percent);

}  // namespace karn::Utils
