/*
 * Moves a part by a fixed offset when a button is pressed and, for the kind that bounces back,
 * home again on release. A press calls MoveButton and then MoveTarget, a release MoveButtonBack
 * and then MoveBack. MoveTarget sets _moved at once and MoveBack clears it; with MoveOnce that
 * flag bars the return. During a move the follow objects are parented and floors are switched off,
 * and OnCompleteMove undoes both.
 */
#include "game/machines/kinds/target_machine.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/effects.h"
#include "game/core/utils/floors.h"
#include "game/core/utils/geometry.h"
#include "game/machines/fx/machine_particle_fx.h"
#include "game/machines/kinds/target_machine_button.h"

namespace karn {
namespace {

// Both are divided by moveSpeed: at speed 1, 5 units take 2 seconds and 90 degrees 1.35.
constexpr float kSecondsPerUnit = 0.4f;
constexpr float kSecondsPerDegree = 0.015f;

// False when the object has no meshes to colour.
bool ColorEffect(Object& go, Color color, float dur) {
    const Ref<TargetMachineParticleEffect> effect = go.Get<TargetMachineParticleEffect>();
    if (!effect || effect->Meshes().empty()) return false;
    effect->SetColor(color, dur);
    return true;
}

}  // namespace

void TargetMachineSettings::Describe(Fields& fields) {
    fields("moveMethod", moveMethod);
    fields("moveType", moveType);
    fields("moveOffset", moveOffset);
}

void TargetMachine::Describe(Fields& fields) {
    FollowObjectMachine::Describe(fields);
    TargetMachineSettings::Describe(fields);
    fields("particleFx", particleFx);
    fields("button", button);
    fields("glowMeshes", glowMeshes);
    fields("buttonMeshRenderer", buttonMeshRenderer);
    fields("buttonMeshDefaultColors", buttonMeshDefaultColors);
    fields("buttonMeshMovingColors", buttonMeshMovingColors);
    fields("_defaultGlowColor", _defaultGlowColor);
    fields("movingColor", movingColor);
    fields("buttonThickness", buttonThickness);
    fields("buttonMoveDur", buttonMoveDur);
    fields("moveTargetDelay", moveTargetDelay);
}

void TargetMachine::OnEnabled() {
    FollowObjectMachine::OnEnabled();
    Listen(LevelManager::postLevelLoadedEvent, &TargetMachine::PostLevelLoadedUpdate);
}

void TargetMachine::Init() {
    InitMesh();  // first, while that mesh is still a direct child
    FollowObjectMachine::Init();
    // Both ways aim at poses worked out from this one, so interrupted moves do not add up. Calling
    // Init with the part displaced would make that its home.
    _startVec = Pose();
}

void TargetMachine::InitMesh() {
    if (const Ref<Object> mesh = object().FindChild("moveSelfMesh")) mesh->SetActive(moveSelf);
}

// ---- The button

void TargetMachine::MoveButton() {
    // MoveTarget sets this flag, so a press must call MoveButton first.
    if (_moved) return;
    KillTweens(button);
    if (particleFx) particleFx->PlayFx();
    TweenLocalPosition(button, {0, -buttonThickness, 0}, buttonMoveDur)
        .Ease(easeType)
        .OnComplete(this, [this] {
            // Hidden only once it has sunk, as it will not come up again.
            if (moveType == MoveType::MoveOnce) button->SetActive(false);
        });
    if (IsVisible()) PlaySound("machine_triggered_target");
    SetMoveParticleState(true);
}

void TargetMachine::MoveButtonBack() {
    if (Spent()) return;
    KillTweens(button);
    TweenLocalPosition(button, kZero, buttonMoveDur).Ease(easeType);
    SetMoveParticleState(false);
    if (IsVisible()) PlaySound("machine_triggered_target");
}

// ---- The move

Vec3 TargetMachine::Pose() const {
    return moveMethod == MoveMethod::Rotate ? moveXform->localEuler() : moveXform->localPosition();
}

// `travel` is in degrees or units.
Tween TargetMachine::TweenPose(Vec3 pose, float travel) {
    const Tween move = moveMethod == MoveMethod::Rotate
                           ? TweenLocalRotation(moveXform, pose, travel / moveSpeed * kSecondsPerDegree)
                           : TweenLocalPosition(moveXform, pose, travel / moveSpeed * kSecondsPerUnit);
    return move.Ease(easeType);
}

void TargetMachine::MoveTarget() {
    if (Spent()) return;
    // The floors go and the flag is set before the delay, not after it, so Moved already turns
    // away a second press while the move is waiting.
    SetFloors(false);
    _moved = true;
    RestartRoutine(_moveRoutine, MoveTargetRoutine());
}

Routine TargetMachine::MoveTargetRoutine() {
    co_await Seconds(moveTargetDelay);
    // A way home may still be running when the delay ends. It is closed first, because closing it
    // resets the follow objects, which are parented again below.
    StopRunningMove();
    SetFloors(false);
    ParentFollowObjects();

    const Vec3 target = _startVec + moveOffset;
    if (Utils::VectorEqual(Pose(), target)) {
        OnCompleteMove();
    } else if (moveMethod == MoveMethod::Rotate) {
        TweenPose(target, Angle(Quat{}, Quat::Euler(moveOffset)))
            .OnComplete(this, &TargetMachine::OnCompleteMove);
    } else {
        // Timed by the whole offset, even when an interrupted return leaves less to go: an offset
        // of 4 units at speed 1 takes 1.6 seconds from anywhere.
        Eased(TweenPose(target, Length(moveOffset))).OnComplete(this, &TargetMachine::OnCompleteMove);
        PlaySound(LevelManager::Instance().CurEnvType() == EnvType::Village ? "machine_move_target"
                                                                            : "lift_start");
    }
}

void TargetMachine::MoveBack() {
    if (Spent()) return;
    // A release within the delay cancels the waiting move before it starts.
    KillMoveRoutine();
    StopRunningMove();
    SetFloors(false);
    ParentFollowObjects();

    // Timed by what is left, unlike the way out: 1 unit from home at speed 1 takes 0.4 seconds.
    const float travel = moveMethod == MoveMethod::Rotate
                             ? Angle(Quat::Euler(_startVec), moveXform->localRotation())
                             : Distance(Pose(), _startVec);
    TweenPose(_startVec, travel).OnComplete(this, &TargetMachine::OnCompleteMoveBack);
    // Cleared as the return starts, so the button can be pressed again on the way. _movingBack has
    // to be set after StopRunningMove, which may clear it.
    _moved = false;
    _movingBack = true;
}

// This gives the floors back, so the move that follows must take them again.
void TargetMachine::StopRunningMove() {
    if (!IsTweening(moveXform) && !_movingBack) return;
    KillTweens(moveXform);
    // An interrupted move is closed like a finished one, wherever the part stands.
    OnCompleteMoveBack();
}

void TargetMachine::OnCompleteMove() {
    ResetFollowObjects();
    SetFloors(true);
}

void TargetMachine::OnCompleteMoveBack() {
    _movingBack = false;
    OnCompleteMove();
}

// With her aboard every other floor goes; without her, only the floors that move.
void TargetMachine::SetFloors(bool state) {
    // Picked afresh on each call: the player on the machine itself when it moves, then on
    // something it carries, then neither.
    if (HasPlayer() && moveSelf) {
        Utils::SetAllFloorState(state, object());
    } else if (const Ref<Object> carrier = GetFollowObjectWithPlayer()) {
        Utils::SetAllFloorState(state, *carrier, !state);
    } else {
        for (const Ref<Object>& go : followObjects) Utils::SetTravellingFloors(*go, !state);
    }
}

// ---- Colours

void TargetMachine::SetMoveParticleState(bool state) {
    const Color color = state ? movingColor : _defaultGlowColor;
    for (const Ref<Object>& glow : glowMeshes) {
        const Ref<MeshRenderer> mesh = glow->Get<MeshRenderer>();
        if (mesh && glow->activeInScene()) Utils::BlendColorTo(*mesh, color, buttonMoveDur, 0);
    }

    // The resting list must hold two colours as well, since at() throws on a shorter one.
    if (buttonMeshRenderer && buttonMeshMovingColors.size() >= 2) {
        const std::vector<Color>& colors = state ? buttonMeshMovingColors : buttonMeshDefaultColors;
        buttonMeshRenderer->material().SetColor("_Color", colors.at(0));
        buttonMeshRenderer->material().SetColor("_Color2", colors.at(1));
    }

    for (const Ref<Object>& go : followObjects) {
        // An object with no meshes of its own to colour may be a machine; then what it carries is
        // coloured instead, one level down and no deeper.
        if (ColorEffect(*go, color, buttonMoveDur)) continue;
        if (const Ref<FollowObjectMachine> carried = go->Get<FollowObjectMachine>()) {
            for (const Ref<Object>& inner : carried->followObjects) ColorEffect(*inner, color, buttonMoveDur);
        }
    }
}

void TargetMachine::SetMoveParticleState(bool state, const std::string& lTweenId, Light& lObject,
                                         float lMaxRange) {
    constexpr float kLampDur = 0.5f;
    // A change that comes within the half second replaces the running range tween, so that two do
    // not drive the range at once.
    KillTweens(lTweenId);
    TweenField(lObject, lObject.range, state ? lMaxRange : 0, kLampDur).Ease(Ease::InQuad).Id(lTweenId);
    TweenField(lObject, lObject.color, state ? kWhite : kClearWhite, kLampDur);
}

Ref<Material> TargetMachine::GetGlowMat() {
    for (const Ref<Object>& glow : glowMeshes) {
        // A glow that is shown must have a renderer.
        if (glow->activeInScene()) return glow->Get<Renderer>()->material();
    }
    return nullptr;
}

void TargetMachineData::DescribeSettings(Fields& fields) {
    FollowObjectMachineData::DescribeSettings(fields);
    // The machine lists its settings through the same call, so both use the same field names.
    TargetMachineSettings::Describe(fields);
    fields("moveXformPos", moveXformPos);
}

void TargetMachineData::SetData(Object& go) {
    FollowObjectMachineData::SetData(go);
    go.Get<TargetMachine>()->moveXform->SetLocalPosition(moveXformPos);
}

void TargetMachineData::GetData(Object& go) {
    FollowObjectMachineData::GetData(go);
    moveXformPos = go.Get<TargetMachine>()->moveXform->localPosition();
}

}  // namespace karn
