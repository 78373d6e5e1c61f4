/*
 * Converts points in a chain: the perspective camera takes world to viewport, and the screen size
 * scales viewport fractions to canvas units and those to percentages.
 */
#include "game/core/utils/canvas.h"

#include "engine/canvas/rect.h"
#include "engine/graphics/camera.h"
#include "game/control/camera/game_camera.h"
#include "game/ui/ui_manager.h"

namespace karn::Utils {

Vec2 WorldToCanvasPos(Vec3 pos) {
    return ViewportToCanvasPos(GameCamera::Instance().perspCamera->WorldToViewport(pos).xy());
}

Vec2 WorldToCanvasPercent(Vec3 pos) {
    return CanvasPosToPercent(WorldToCanvasPos(pos));
}

Vec2 ViewportToCanvasPos(Vec2 pos) {
    return pos * UIManager::Instance().GetScreenSize();
}

Vec2 CanvasPosToPercent(Vec2 pos) {
    const Vec2 size = UIManager::Instance().GetScreenSize();
    // On a screen 1920 wide, x = 480 gives 25; `CanvasPercentToPos` turns 25 back into 480.
    return Vec2{pos.x / size.x, pos.y / size.y} * 100;
}

Vec2 CanvasPercentToPos(Vec2 percent) {
    return ViewportToCanvasPos(percent / 100);
}

Vec2 GetUIScreenPos(const Object& uiObj) {
    return uiObj.localPosition().xy();
}

void SetCanvasPos(Rect& rt, Vec2 percent) {
    rt.SetAnchoredPosition(CanvasPercentToPos(percent));
}

}  // namespace karn::Utils
