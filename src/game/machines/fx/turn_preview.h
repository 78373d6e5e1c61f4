#pragma once

#include "game/control/camera/game_camera.h"

namespace karn {

/// The sign of the running turn's yaw once it has gone far enough to move the machines, else 0. The quarter
/// turn that the machines will count has the opposite sign.
inline int PreviewedTurn() {
    constexpr float kHalfWay = 45;
    const float yaw = GameCamera::Instance().RotTotalY();
    return yaw > kHalfWay ? 1 : yaw < -kHalfWay ? -1 : 0;
}

}  // namespace karn
