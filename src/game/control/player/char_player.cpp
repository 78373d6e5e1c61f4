// The player's life: her set-up, her floor, her figure, and the reset before each level.
#include "game/control/player/char_player.h"

#include "engine/animation/animator.h"
#include "engine/animation/position_constraint.h"
#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/control/camera/game_camera.h"
#include "game/control/exits/entrance.h"
#include "game/control/floor_collider.h"
#include "game/control/input_control.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/floors.h"
#include "game/story/ending/game_camera_anim.h"

namespace karn {

void CharPlayer::Expression::Describe(Fields& fields) {
    fields("exp", exp);
    fields("duration", duration);
    fields("offset", offset);
    fields("sprites", sprites);
}

void CharPlayer::Describe(Fields& fields) {
    CharBase::Describe(fields);
    fields("runSpeed", runSpeed);
    fields("_minTouchElapse", _minTouchElapse);
    fields("anim", anim);
    fields("localMoveVec", localMoveVec);
    fields("bodyMesh", bodyMesh);
    fields("bodyDefault", bodyDefault);
    fields("bodyBW", bodyBW);
    fields("bodyMine", bodyMine);
    fields("lightMesh", lightMesh);
    fields("lightJoint", lightJoint);
    fields("rig", rig);
    fields("rootJoint", rootJoint);
    fields("crystalPS", crystalPS);
    fields("arrowPS", arrowPS);
    fields("lightBeam", lightBeam);
    fields("arrowMove", arrowMove);
    fields("arrowFly", arrowFly);
    fields("arrowIdle", arrowIdle);
    fields("arrowOffset", arrowOffset);
    fields("expRenderer", expRenderer);
    fields("expressions", expressions);
    fields("attacher", attacher);
    fields("_bonusCollectableGroup", _bonusCollectableGroup);
    fields("_baseRunTime", _baseRunTime);
    fields("_baseWalkTime", _baseWalkTime);
    fields("_minArrowOffset", _minArrowOffset);
    fields("_maxArrowOffset", _maxArrowOffset);
    fields("magicPS", magicPS);
}

void CharPlayer::OnCreated() {
    RegisterInstance();
    CharBase::OnCreated();
    // The rig's pose is recorded here, before scenes can move it, because RestoreDefaultOffsets
    // returns to these values.
    _defaultRigPos = rig->localPosition();
    _defaultRigRot = rig->localEuler();
}

void CharPlayer::OnStarted() {
    // In a scene played without the level flow, nobody else puts her in her place.
    const Ref<LevelManager> levels = LevelManager::InstanceOrNone();
    if (levels && !levels->switchedOn()) {
        const std::vector<Ref<Entrance>> entrances = FindAll<Entrance>();
        if (!entrances.empty()) object().SetPosition(entrances.front()->startPosition());
    }
    _renderer = bodyMesh->Get<SkinnedMeshRenderer>();
    CharBase::OnStarted();
    SetStepTime(false, true);
}

void CharPlayer::OnEnabled() {
    CharBase::OnEnabled();
    // Every enabling starts from a clean state with control taken away, so someone must call
    // SetEnabled(true) before she can walk.
    Reset();
    Listen(GameCamera::preCameraRotatingEvent, &CharPlayer::CompleteMove);
    Listen(LevelManager::levelLoadedEvent, &CharPlayer::ResetBonusCollectables);
    Listen(InputControl::touchMovingEvent, &CharPlayer::MoveEvent);
    Listen(InputControl::touchPressedEvent, &CharPlayer::StartMove);
    Listen(InputControl::touchReleasedEvent, &CharPlayer::CompleteMove);
}

void CharPlayer::OnDisabled() {
    KillTweens(object());
}

void CharPlayer::Init() {
    CharBase::Init();
    if (lightBeam) {
        // The range is read before the beam is switched off on the next line.
        _defaultLightRange = lightBeam->fadeEnd;
        SetLightBeamState(false, true);
    }
    _bonusCollectables = _bonusCollectableGroup->children();
}

void CharPlayer::Tick() {
    // A walk can lose its permission midway, for example when control is taken away, and is then
    // ended here without waiting for the finger to lift.
    if (moving && !CanStartMove()) CompleteMove();
    // The offset is added in world space, so the bubble keeps its side when she turns.
    if (_matchExpression) expRenderer->object().SetPosition(object().position() + _expOff);
}

void CharPlayer::LateTick() {
    // The crystal chases her only when it has been called home, is still away, and may follow her
    // in this environment.
    if (_cChase && _arrowFly && _arrowEnabled) ChaseWithCrystal();
    if (_bcChase) ChaseWithTokens();
}

void CharPlayer::SetEnabled(bool state) {
    moveEnabled = state;
    // Taking control away also sends the crystal to its place of rest, since no drag will lead it
    // any more.
    if (!state) ResetArrow(true);
}

void CharPlayer::SetNewParent(Ref<Object> parent, Ref<FloorCollider> fc) {
    // Being put on the same floor again does nothing: no parent is changed and no event raised.
    // For a new floor, `fc` is dereferenced at once and must not be null.
    if (IsOnFloor(fc)) return;
    fc->SetHasPlayer(true);
    if (_fc) _fc->SetHasPlayer(false);
    CharBase::SetNewParent(parent, fc);
    // While she walks, the change of tile is an ordinary step and goes unannounced.
    if (!moving) playerForceParentedEvent.Raise();
}

// Works from the outside in: first what scenes attached or started, then her place and figure,
// last the crystal and its light. She ends up idle and without control.
void CharPlayer::Reset() {
    // A constraint left over from a scene would go on driving her position.
    DestroyComponent(object().Get<PositionConstraint>());
    DropProps();

    Kill();
    KillPlayerWaitRoutine();
    KillPlayerAnimRoutine();
    _playStepSoundForSeconds.Stop();
    Hush();
    // Whoever holds the floors may be about to be hidden with its level, and would hold them for good.
    if (floorLimitModeCaller) Utils::SetAllFloorState(true, object(), true);

    ResetParent();
    // This rotation stands only when there is no camera; otherwise MatchCameraRotation replaces it
    // below. Both follow ResetParent, so that the old carrier no longer affects her pose.
    object().SetRotation({});
    object().SetLocalScale(kOne);
    MatchCameraRotation();
    SetMeshVisible(true);
    SetEnabled(false);

    SetLightBeamState(false, false);
    SetCrystalPSEnabled(false);
    _cChase = false;
    SetArrowFly(false);
    SetMagicAnimEnabled(false);
    InitArrow(true);
    // Has to follow SetMeshVisible(true), which switched the light mesh on together with the body.
    SetHasLightMesh(false);

    alreadyWalkedRight = false;
    alreadyWalkedDown = false;
    CallIdleAnim();
}

/// Destroys what scenes have hung on her. The joints of her own figure have names that end in "_exp".
void CharPlayer::DropProps() {
    for (const Ref<Object>& attached : attacher->children()) {
        // An attached object that holds a GameCameraAnim survives the reset.
        if (!attached->Get<GameCameraAnim>()) Destroy(attached);
    }
    for (const Ref<Object>& child : rootJoint->children()) {
        // The "mesh" prefix outweighs the suffix: "arm_exp" stays, while "lamp" and "mesh_hat_exp"
        // are destroyed.
        if (!child->name.ends_with("_exp") || child->name.starts_with("mesh")) Destroy(child);
    }
}

// ---- Her figure

void CharPlayer::MatchCameraRotation() {
    // The half turn about the vertical makes her look back at the camera instead of along its
    // view. Without a camera her rotation is left alone.
    if (const Ref<GameCamera> camera = GameCamera::InstanceOrNone())
        object().SetRotation(camera->object().rotation() * Quat::AngleAxis(180, kUp));
}

void CharPlayer::SetMeshVisible(bool state) {
    bodyMesh->SetActive(state);
    lightMesh->SetActive(state);
}

// Zeroes both her own object and the rig, but RestoreDefaultOffsets brings back only the rig; her
// own place must be set by the caller.
void CharPlayer::ClearDefaultOffsets() {
    for (const Ref<Object>& part : {Ref<Object>(object()), rig}) {
        part->SetLocalPosition(kZero);
        part->SetLocalRotation({});
    }
}

void CharPlayer::RestoreDefaultOffsets() {
    rig->SetLocalPosition(_defaultRigPos);
    rig->SetLocalEuler(_defaultRigRot);
}

void CharPlayer::SetColorState(EnvType type) {
    constexpr Color kEverydayTint{0.9f, 0.9f, 0.9f, 1};
    // Only WorldB stops the crystal from following her. In the mine it is merely hidden, and may
    // still follow.
    _arrowEnabled = type != EnvType::WorldB;
    if (type == EnvType::Mine || type == EnvType::WorldB) {
        _renderer->SetMaterial(type == EnvType::Mine ? bodyMine : bodyBW);
        SetArrowVisible(false);
        // Returning here matters: SetPlayerColor below puts on the everyday material and would
        // undo the one just chosen.
        return;
    }
    _renderer->SetMaterial(bodyDefault);
    _renderer->material().SetColor("_Color", type == EnvType::Village ? kWhite : kEverydayTint);
    // A duration of 0 applies the shade at once, with no tween.
    SetPlayerColor(0.1f, -0.05f, 0, 0);
    SetArrowVisible(type != EnvType::None);
}

/// Her body's own copy of `material`, which she puts on unless she wears it already.
Material& CharPlayer::Wear(Material& material) {
    // Materials are matched by name, and one whose name contains the wanted name is kept, along
    // with the values already set on it.
    if (!Contains(_renderer->material().name(), material.name())) _renderer->SetMaterial(material);
    return _renderer->material();
}

void CharPlayer::SetPlayerColor(float saturation, float lightValue, float dur, float delay) {
    Material& body = Wear(*bodyDefault);
    // With a duration of 0 the delay is ignored as well.
    if (dur == 0) {
        body.SetFloat("_Shadow_HSV_S", saturation);
        body.SetFloat("_Shadow_HSV_V", lightValue);
    } else {
        TweenFloat(body, "_Shadow_HSV_S", saturation, dur).Delay(delay);
        TweenFloat(body, "_Shadow_HSV_V", lightValue, dur).Delay(delay);
    }
}

void CharPlayer::SetPlayerColor(float deSat, Color color, float rimStrength, float dur, float delay) {
    Material& body = Wear(*bodyMine);
    TweenColor(body, color, dur).Delay(delay);
    TweenFloat(body, "_Desat", deSat, dur).Delay(delay);
    // The rim starts late and outlasts the tint: with `dur` 2 and `delay` 1, the colour runs from
    // second 1 to 3, and the rim from 2.4 to 5.
    TweenFloat(body, "_RimStrength", rimStrength, 1.3f * dur).Delay(0.7f * dur + delay);
}

}  // namespace karn
