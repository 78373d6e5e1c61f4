/*
 * Expands one platform of a limit machine into walkable floor or contracts it, inverted against
 * its machine: machine on contracts it, machine off expands it. Expand and Contract first record
 * the state and switch the colliders, then return early if the look is already right, and
 * otherwise replace the running tweens with new ones. In the ghost world the player's steps do not
 * move the platform directly; they switch the whole machine, which is found when the platform is
 * parented.
 */
#include "game/machines/platforms/limit_platform.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/control/floor_collider.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/utils/geometry.h"
#include "game/machines/fx/platform_fx.h"
#include "game/machines/kinds/limit_machine.h"

namespace karn {
namespace {

constexpr Vec3 kContracted = Vec3::All(0.1f);
constexpr Vec3 kQuarterTurn{0, 90, 0};

}  // namespace

void LimitPlatform::Describe(Fields& fields) {
    BasePlatform::Describe(fields);
    fields("meshGroup", meshGroup);
    fields("edgeGroup", edgeGroup);
    fields("glow", glow);
    fields("center", center);
    fields("boundBox", boundBox);
    fields("CenterParticleSystem", CenterParticleSystem);
}

void LimitPlatform::Init() {
    BasePlatform::Init();
    // Makes the base class count this platform as on while the machine is off, in step with Expand
    // being the machine-off hook.
    _matchMachineEnabled = false;
    _enableDur = 0.4f;
}

void LimitPlatform::OnParented(Object& machineObject) {
    BasePlatform::OnParented(machineObject);
    _machine = machineObject.Get<LimitMachine>();
}

void LimitPlatform::SetHasPlayer(bool state) {
    _hasPlayer = state;
    if (!GameCamera::Instance().IsPowerWallChapter()) return;
    _canUse = !state;
    // Stepping on switches the machine off at once; stepping off switches it on only if the
    // machine finds no player once this platform is excluded. The sound plays only if this
    // platform has to change: stepping on while it is expanded gives true != true, so silence.
    if (_machine && (state || !_machine->HasPlayerExcludeCheck(object())))
        _machine->SetEnabled(!state, {.sound = state != Expanded});
}

float LimitPlatform::Expand(bool blend, bool doGlow) {
    BasePlatform::OnMachineDisabled(blend);
    // Runs before the early return, so the colliders are brought in line even when the look needs
    // no change.
    RecurseUpdateFloor(object(), true);
    // The body's size alone does not tell: it keeps it for the first moments of a contraction.
    if (std::exchange(Expanded, true)) return 0;

    object().Get<PlatformLimitFx>()->Expand(blend, _preDur);
    KillGroupTweens();
    TurnBody(blend, _preDur);
    if (!blend) {
        glow->SetLocalScale(doGlow ? kOne : kZero);
        meshGroup->SetLocalScale(kOne);
        edgeGroup->SetLocalScale(kOne);
        return 0;
    }

    if (doGlow) {
        TweenScale(glow, kOne, _preDur).Delay(_enableDur + _preDur);
    } else {
        TweenScale(glow, kZero, _enableDur);
    }
    // With _preDur 0.2 and _enableDur 0.4, the body grows from 0.2 to 0.6 and the edge from 0.4 to
    // 0.8, which is the returned time. A requested glow runs from 0.6 to 0.8 and so ends with
    // them.
    TweenScale(meshGroup, kOne, _enableDur).Delay(_preDur).Ease(Ease::OutBack);
    TweenScale(edgeGroup, kOne, _enableDur).Delay(2 * _preDur).Ease(Ease::InQuad);
    return 2 * _preDur + _enableDur;
}

float LimitPlatform::Contract(bool blend) {
    BasePlatform::OnMachineEnabled(blend);
    RecurseUpdateFloor(object(), false);
    // The flag alone is not enough here: Expanded starts out false, so a body still at full size
    // has to pass through the first contraction.
    if (!std::exchange(Expanded, false) && Utils::VectorEqual(meshGroup->localScale(), kContracted)) return 0;

    const float dur = _preDur + _enableDur + 0.2f;
    const float bodyDelay = _preDur + 0.25f;
    object().Get<PlatformLimitFx>()->Contract(blend, dur);
    KillGroupTweens();
    TurnBody(blend, bodyDelay);
    if (!blend) {
        glow->SetLocalScale(kZero);
        meshGroup->SetLocalScale(kContracted);
        edgeGroup->SetLocalScale(kOne);
        return 0;
    }

    TweenScale(glow, kZero, _preDur);
    TweenScale(meshGroup, kContracted, _enableDur).Delay(bodyDelay);
    TweenScale(edgeGroup, kZero, _enableDur).Ease(Ease::InQuint);
    return dur;
}

void LimitPlatform::KillGroupTweens() {
    for (const Ref<Object>& group : {glow, edgeGroup, meshGroup}) KillTweens(group);
}

void LimitPlatform::TurnBody(bool blend, float delay) {
    if (!blend) {
        meshGroup->SetEuler(meshGroup->euler() + kQuarterTurn);
        return;
    }
    // Blended turns aim at a stored angle instead of the current one, so a turn cut short by
    // KillGroupTweens does not skew the next target.
    NextRot();
    TweenRotation(meshGroup, _rot, _enableDur).Delay(delay);
}

void LimitPlatform::NextRot() {
    // Zero stands for not yet set. An object at yaw 90 gives 180 on the first turn and 270 on the
    // next.
    if (_rot == kZero) _rot = object().euler();
    _rot += kQuarterTurn;
}

void LimitPlatform::RecurseUpdateFloor(Object& go, bool state) {
    // Leaves out the player and everything below, so colliders carried by a player parented under
    // the platform are not switched.
    if (go.Get<CharPlayer>()) return;
    const bool blocks =
        InMask(MaskOf({Constants::LAYER_PLAYER_BLOCK, Constants::LAYER_MACHINE_BLOCK}), go.layer);
    // A ground object counts only with a FloorCollider, while the two blocking layers need just a
    // box. Children are visited whatever the parent's layer is.
    if (blocks || (go.layer == LayerNamed(Constants::LAYER_GROUND) && go.Get<FloorCollider>())) {
        if (const Ref<BoxCollider> box = go.Get<BoxCollider>()) box->Switch(state);
    }
    for (const Ref<Object>& child : go.children()) RecurseUpdateFloor(*child, state);
}

void LimitPlatform::OnCameraTurningFx(bool willMove) {
    if (!willMove) {
        // A black centre neither starts the particles nor stops ones already playing.
        CenterParticleSystem->Stop();
    } else if (center->Get<Renderer>()->shownMaterial().color() != kBlack) {
        CenterParticleSystem->Play();
    }
}

void LimitPlatform::OnPostCameraTurnedFx() {
    CenterParticleSystem->Stop();
}

}  // namespace karn
