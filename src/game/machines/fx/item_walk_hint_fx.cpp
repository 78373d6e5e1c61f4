/*
 * Narrows the hint object before a camera turn and restores it after the machines have moved. The
 * scale seen at the first turn serves as full size from then on. Apart from these events, callers
 * can have the player walked to the middle.
 */
#include "game/machines/fx/item_walk_hint_fx.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/utils/walks.h"
#include "game/machines/camera_driven_machine.h"
#include "game/machines/platforms/base_platform.h"

namespace karn {
namespace {

constexpr Vec3 kNarrowed{0.85f, 1, 0.85f};
constexpr float kHintDur = 0.2f;

}  // namespace

void ItemWalkHintFx::Describe(Fields& fields) {
    fields("hintTarget", hintTarget);
}

void ItemWalkHintFx::OnEnabled() {
    Listen(GameCamera::preCameraRotatingEvent, &ItemWalkHintFx::PreCameraRotatingEvent);
    Listen(GameCamera::postMoveMachineEvent, &ItemWalkHintFx::PostMoveMachineEvent);
}

bool ItemWalkHintFx::FindValidPlatform() const {
    const Ref<BasePlatform> platform = object().Get<BasePlatform>();
    return platform && platform->GetEnabled();
}

bool ItemWalkHintFx::FindValidMachine() const {
    const Ref<CameraDrivenMachine> machine = object().Get<CameraDrivenMachine>();
    return machine && machine->GetEnabled();
}

void ItemWalkHintFx::PreCameraRotatingEvent() {
    // Read once, because a later turn may begin while the part is still growing back, and a
    // half-narrowed size would then become the full one.
    if (turningTargetStartScale == kZero) turningTargetStartScale = hintTarget->worldScale();
    if (FindValidPlatform() || FindValidMachine())
        TweenScale(hintTarget, turningTargetStartScale * kNarrowed, kHintDur);
}

void ItemWalkHintFx::PostMoveMachineEvent() {
    if (turningTargetStartScale != kZero) TweenScale(hintTarget, turningTargetStartScale, kHintDur);
}

void ItemWalkHintFx::CheckPlatformPlayer() {
    const Ref<BasePlatform> platform = object().Get<BasePlatform>();
    if (platform && platform->HasPlayer()) CenterPlayer();
}

void ItemWalkHintFx::CheckMachinePlayer() {
    const Ref<CameraDrivenMachine> machine = object().Get<CameraDrivenMachine>();
    if (machine && machine->HasPlayer()) CenterPlayer();
}

void ItemWalkHintFx::CenterPlayer() {
    // Height is left out: an offset of (0.3, 3, 0.4) has length 0.5, so she stays.
    if (Length((CharPlayer::Instance().object().position() - object().position()).WithY(0)) <= 1) return;
    // The walk's duration is the delay, so the idle animation waits for her arrival.
    DelayedCall(Utils::MovePlayerToObject(object()), {this, [] { CharPlayer::Instance().CallIdleAnim(); }});
}

}  // namespace karn
