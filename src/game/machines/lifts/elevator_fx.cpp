/*
 * Animates lifts from the `PlayerState` they hand over. The level and puzzle looks first search
 * their meshes by name in `LevelInitCompleted`, and later calls to `SetPlayerState` work on the
 * parts found. Both stop the running tweens before starting new ones, spin the platform while she
 * is on it and turn it back afterwards. A level lift that is used up also hands its body to
 * `ElevatorOneTimeFx`, if it has one.
 */
#include "game/machines/lifts/elevator_fx.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/machines/fx/floor_fx.h"
#include "game/machines/fx/flourishes.h"

namespace karn {
namespace {

constexpr float kChangeDur = 0.3f;
constexpr float kRideSpin = 180;  // degrees a second
constexpr float kStripeSpeed = 5;

void SpinBack(Object& platform) {
    TweenLocalRotation(platform, kZero, kChangeDur);
}

}  // namespace

void ElevatorLevelFx::Describe(Fields& fields) {
    fields("platformMeshGroup", platformMeshGroup);
}

void ElevatorLevelFx::LevelInitCompleted() {
    // Emptied first, so that a second call does not list the same stripes twice.
    _glowMats.clear();
    if (platformMeshGroup) FindGlows(*platformMeshGroup);
    if (!_topPointersGroup) return;

    for (const Ref<Object>& pointer : _topPointersGroup->children()) {
        KillTweens(pointer);
        pointer->SetLocalScale(kOne);
        const float width = RandomFloat(0.3f, 0.6f);
        // Each pointer swings between full width and its own narrower one. Random lengths and
        // delays keep them out of step.
        TweenScaleX(pointer, width, RandomFloat(0.7f, 1)).Loops(-1, LoopType::Yoyo).Delay(RandomFloat(0, 1));
    }
}

void ElevatorLevelFx::FindGlows(Object& go) {
    go.Walk([this](Object& part) {
        if (!part.activeInScene()) return false;
        // Lowered once, so the names below must be written in lower case. If several parts share a
        // name, the last one walked is kept.
        const std::string name = ToLower(part.name);
        const Ref<MeshRenderer> mesh = part.Get<MeshRenderer>();
        if (mesh && name.starts_with("glow")) _glowMats.emplace_back(mesh->material());
        if (name == "toppointers") _topPointersGroup = part;
        if (name == "sidegroup") _sideGroup = part;
        if (name == "sidepointers") _sidePointers = part;
        if (name == "outer") _body = part;
        return true;
    });
}

void ElevatorLevelFx::SetPlayerState(const PlayerState& player) {
    // Without all three parts nothing is animated, not even the stripes. Having them also means
    // that `platformMeshGroup` is set, since they are looked for beneath it.
    if (!_topPointersGroup || !_sideGroup || !_sidePointers) return;
    for (const Ref<Material>& stripes : _glowMats)
        stripes->SetFloat("_speed", player.state ? kStripeSpeed : 0);
    for (const Ref<Object>& part : {_sideGroup, platformMeshGroup, _sidePointers}) KillTweens(part);
    const bool spent = player.useOnce && player.used;

    if (player.state) {
        // On a used-up lift the stripes still run, but the platform does not spin and the arrows
        // stay put.
        if (spent) return;
        for (const Ref<Object>& pointer : _topPointersGroup->children()) {
            // The endless pulse has to stop first, or it would fight the shrinking. The pointers
            // stay at zero width until `LevelInitCompleted` resets them.
            KillTweens(pointer);
            TweenScaleX(pointer, 0, kChangeDur);
        }
        PointArrows(player.goUp);
        SpinEndlessly(*platformMeshGroup, kRideSpin);
        return;
    }

    if (player.changePointers) {
        // A finished move folds the arrows away. Stepping off points them towards the next stop,
        // or shows the lift as spent.
        if (player.completedMoving) {
            TweenScaleY(_sidePointers, 0, kChangeDur);
        } else if (spent) {
            ShowSpent();
        } else {
            PointArrows(player.goUp);
        }
    }
    SpinBack(*platformMeshGroup);
}

void ElevatorLevelFx::PointArrows(bool goUp) {
    TweenLocalPositionY(_sideGroup, goUp ? -1 : 0.9f, kChangeDur);
    // A negative y scale mirrors the arrows, so one mesh serves both directions; the group shifts
    // from 0.9 to -1 to match.
    TweenScaleY(_sidePointers, goUp ? -1 : 1, kChangeDur);
}

void ElevatorLevelFx::ShowSpent() {
    if (_body && _body->Get<ElevatorOneTimeFx>()) _body->Get<ElevatorOneTimeFx>()->SetMovedState();
    // The group is switched off only when the arrows have folded, as doing it at once would cut
    // the animation short.
    TweenScaleY(_sidePointers, 0, kChangeDur).OnComplete(this, [this] { _sideGroup->SetActive(false); });
}

void ElevatorPuzzleFx::Describe(Fields& fields) {
    fields("platformMeshGroup", platformMeshGroup);
}

void ElevatorPuzzleFx::FindMesh(Object& go) {
    go.Walk([this](Object& part) {
        if (!part.activeInScene()) return false;
        if (EqualsIgnoringCase(part.name, "top")) top = part;
        if (EqualsIgnoringCase(part.name, "bottom")) bottom = part;
        return true;
    });
}

void ElevatorPuzzleFx::SetPlayerState(const PlayerState& player) {
    KillTweens(platformMeshGroup);
    if (!player.state) {
        SpinBack(*platformMeshGroup);
        return;
    }
    constexpr Vec3 kStretched{1, 4, 1};
    SpinEndlessly(*platformMeshGroup, kRideSpin);
    // Going up, "top" grows to four times its height and "bottom" returns to one; going down swaps
    // them. Stepping off leaves both as they are.
    if (top) TweenScale(top, player.goUp ? kStretched : kOne, kChangeDur);
    if (bottom) TweenScale(bottom, player.goUp ? kOne : kStretched, kChangeDur);
}

void ElevatorOneTimeFx::Describe(Fields& fields) {
    fields("floorMaterial", floorMaterial);
    fields("center", center);
    fields("glow", glow);
    fields("floorFx", floorFx);
}

void ElevatorOneTimeFx::OnEnabled() {
    // The floor effect is held back until `SetMovedState` has turned the body into plain floor.
    if (floorFx) floorFx->SetIsReady(false);
}

void ElevatorOneTimeFx::SetMovedState() {
    for (const Ref<Renderer>& stripe : glow) TweenFloat(stripe->material(), "_Alpha", 0, kChangeDur);
    center->SetMaterial(floorMaterial);
    if (floorFx) floorFx->SetIsReady(true);
}

}  // namespace karn
