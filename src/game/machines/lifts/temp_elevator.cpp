/*
 * Plays a lift's pointer animations from three flags, and hides a button when the player touches
 * it. Tick clears each flag as it reads it, then starts the matching tweens, in the order enter,
 * moveUp, reset. PlayMoveUp includes PlayEnter, so it needs no enter flag before it.
 */
#include "game/machines/lifts/temp_elevator.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/control/player/player_contact.h"

namespace karn {
namespace {

constexpr float kSwapDur = 0.3f;
constexpr float kResetDur = 0.1f;

}  // namespace

void TempElevator::Describe(Fields& fields) {
    fields("topPointer", topPointer);
    fields("sideGroup", sideGroup);
    fields("sidePointers", sidePointers);
    fields("enter", enter);
    fields("moveUp", moveUp);
    fields("reset", reset);
}

void TempElevator::Tick() {
    if (std::exchange(enter, false)) PlayEnter();
    if (std::exchange(moveUp, false)) PlayMoveUp();
    if (std::exchange(reset, false)) PlayReset();
}

void TempElevator::PlayEnter() {
    TweenScaleZ(topPointer, 0, kSwapDur);
}

void TempElevator::PlayMoveUp() {
    PlayEnter();
    TweenLocalPositionY(sideGroup, -0.9f, kSwapDur);
    TweenScaleY(sidePointers, -1, kSwapDur);
    // Five passes of 180 degrees, one second each, make 900 degrees, so the group ends half a turn
    // from where it began. Only then does it go from -0.9 up to 0.9, while the pointers flip from
    // -1 to 1.
    TweenRotation(sideGroup, sideGroup->euler() + kUp * 180, 1, RotateMode::Beyond360)
        .Ease(Ease::Linear)
        .Loops(5, LoopType::Incremental)
        .OnComplete(this, [this] {
            TweenLocalPositionY(sideGroup, 0.9f, kSwapDur);
            TweenScaleY(sidePointers, 1, kSwapDur);
        });
}

void TempElevator::PlayReset() {
    TweenScaleZ(topPointer, 1, kResetDur);
    TweenLocalPositionY(sideGroup, 0, kResetDur);
    TweenScaleY(sidePointers, 0, kResetDur);
}

void TempButtonLevelActivator::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) object().SetActive(false);
}

}  // namespace karn
