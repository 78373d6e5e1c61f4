/*
 * Turns the camera by sweeping two fingers sideways across the screen. `DragTwoFingers` makes the
 * gesture and leaves the fingers down; its callers decide when to lift them and whether to wait
 * for the machines.
 */
#include "drive/driver.h"
#include "engine/system/log.h"
#include "engine/tween/tween.h"
#include "game/control/camera/game_camera.h"
#include "game/core/level/level_manager.h"

namespace karn {
namespace {

constexpr float kFingerGap = 200;  // pixels
// Both gestures end within the half second in which a sweep counts as exactly one step.
constexpr float kTurnDegrees = 70, kTurnSeconds = 0.35f;
constexpr float kFlickDegrees = 20, kFlickSeconds = 0.1f;
constexpr float kHeldTurnSeconds = 0.6f;

bool IsPaused() {
    return StateMachine::Instance().state == GameState::Paused;
}

}  // namespace

bool Driver::WorldAtRest() {
    const Ref<GameCamera> camera = GameCamera::InstanceOrNone();
    // Without a camera there is nothing to wait for.
    if (!camera) return true;
    const Ref<Object> entrance = LevelManager::Instance().CurEntrance();
    const bool arriving = entrance && IsTweening(entrance);
    return !arriving && !camera->moving && !camera->machineMoving();
}

void Driver::Turn(Side side) {
    LiftAll();
    (void)WaitFor(
        [] { return (PlayerHasControl() && WorldAtRest()) || (IsPaused() && CurrentScreen() != "loading"); });
    // Read after the wait, so an earlier turn that was still under way isn't taken for this one.
    const CameraDirection before = StateMachine::Instance().cameraDirection;
    DragTwoFingers(side, kTurnDegrees, kTurnSeconds);
    LiftAll();
    if (StateMachine::Instance().cameraDirection == before) {
        LogWarning("The turn was refused, in {}", ReadStatus().Json());
    }
    Release();
}

void Driver::Swipe(Side side) {
    DragTwoFingers(side, kFlickDegrees, kFlickSeconds);
    Release();
}

void Driver::HoldTurn(Side side, float degrees) {
    DragTwoFingers(side, degrees, kHeldTurnSeconds);
}

void Driver::Release() {
    LiftAll();
    // A paused game is accepted too, as its machines may not come to rest until it resumes.
    Await("the machines to stop", [] { return WorldAtRest() || IsPaused(); });
}

void Driver::DragTwoFingers(Side side, float degrees, float seconds) {
    const StateMachine& game = StateMachine::Instance();
    // A flipped camera reverses the sweep: `Left` then goes rightward.
    const bool leftward = (side == Side::Left) != game.cameraFlipped;
    const Vec2 sweep{(leftward ? -degrees : degrees) / game.cameraSensitivity, 0};
    // Centres the sweep. On a screen 1000 wide with a sweep of 140, the fingers start at 330 and
    // 530 and end at 470 and 670.
    const Vec2 first = (ScreenSize() - sweep) / 2 - Vec2{kFingerGap / 2, 0};
    const Vec2 second = first + Vec2{kFingerGap, 0};

    LiftAll();
    Down(0, first);
    Down(1, second);
    Frame();
    const int frames = std::max(RoundToInt(seconds / frameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start rather than added up, so the last frame lands on the full sweep.
        const Vec2 gone = sweep * static_cast<float>(frame) / static_cast<float>(frames);
        Move(0, first + gone);
        Move(1, second + gone);
        Frame();
    }
}

}  // namespace karn
