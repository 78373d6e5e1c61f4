/*
 * Prepares a lift's stops, beam and call buttons, and keeps the buttons and the lift's look in
 * step with its state. `Init` hides the markers and records how the buttons rest, which
 * `UpdateActivatorEnabled` needs to raise them again. Once the level is ready,
 * `LevelInitCompleted` puts the lift at its first stop and then wakes the look. `SetPlayerState`
 * passes a snapshot of the ride to the `ElevatorFx` on the same object. `ElevatorData` carries the
 * local positions of stops and buttons to and from a lift object.
 */
#include "game/machines/lifts/elevator.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/graphics/renderer.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/machines/lifts/elevator_fx.h"
#include "game/machines/particles/fx_particle_trigger.h"

namespace karn {
namespace {

void HideMarker(Object& marker) {
    if (const Ref<MeshRenderer> mesh = marker.Get<MeshRenderer>()) mesh->Switch(false);
}

// Turns and stretches the beam but does not move it, so the caller must have put it at `start`.
// For ends 5 units apart the z scale becomes 5.
void PlaceConnector(Object& beam, Vec3 start, Vec3 end) {
    beam.SetRotation(Quat::Look(end - start));
    beam.SetLocalScale(beam.localScale().WithZ(Distance(start, end)));
}

void PlaceAll(const std::vector<Ref<Object>>& objects, const std::vector<Vec3>& positions,
              std::string_view field) {
    if (positions.empty()) return;
    // The counts are compared before anything moves, so a list of the wrong length leaves the
    // objects where they were.
    if (positions.size() != objects.size()) throw Fault(Format("{} needs {} entries", field, objects.size()));
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetLocalPosition(positions[i]);
}

std::vector<Vec3> PositionsOf(const std::vector<Ref<Object>>& objects) {
    std::vector<Vec3> positions;
    positions.reserve(objects.size());
    for (const Ref<Object>& go : objects) positions.push_back(go->localPosition());
    return positions;
}

}  // namespace

void Elevator::CameraSetting::Describe(Fields& fields) {
    fields("ignore", ignore);
    fields("useLevelDefault", useLevelDefault);
    fields("usePrevious", usePrevious);
    fields("asOffset", asOffset);
    fields("fieldOfView", fieldOfView);
    fields("localPosition", localPosition);
    fields("usePos", usePos);
    fields("tiltAngle", tiltAngle);
}

void Elevator::Describe(Fields& fields) {
    BaseMachine::Describe(fields);
    fields("startTargetId", startTargetId);
    fields("activatorEnabled", activatorEnabled);
    fields("useOnce", useOnce);
    fields("moveType", moveType);
    fields("cameraSettings", cameraSettings);
    fields("animType", animType);
    fields("targets", targets);
    fields("activators", activators);
    fields("fxTriggers", fxTriggers);
    fields("activatorMeshes", activatorMeshes);
    fields("connector", connector);
}

void Elevator::OnEnabled() {
    BaseMachine::OnEnabled();
    Listen(LevelManager::levelInitCompleted, &Elevator::LevelInitCompleted);
}

void Elevator::Init() {
    BaseMachine::Init();
    for (const Ref<Object>& stop : targets) HideMarker(*stop);
    for (const Ref<Object>& activator : activators) {
        HideMarker(*activator);
        activator->SetActive(activatorEnabled);
    }
    // Taken before any button has sunk. Recorded later, a sunken place and zero scale could become
    // the rest state.
    for (const Ref<Object>& mesh : activatorMeshes)
        _buttons.push_back({mesh->localPosition(), mesh->localScale()});
    // An empty list is filled with one ignoring entry for each stop, so that it can be indexed by
    // stop: three stops give three entries.
    if (cameraSettings.empty()) cameraSettings.assign(targets.size(), {.ignore = true, .usePos = true});
    if (connector) UpdateConnector();
}

void Elevator::LevelInitCompleted() {
    MoveToTarget(startTargetId, false, false);
    // Cleared after the lift is placed, so that a `useOnce` lift begins unused whatever the
    // placing did. The look comes last and finds the lift at its stop.
    _used = false;
    if (const Ref<ElevatorFx> fx = Fx()) fx->LevelInitCompleted();
}

// Needs at least two stops, as `StopPosition` throws for an id that is out of range. Further stops
// get no beam.
void Elevator::UpdateConnector() {
    const Vec3 first = StopPosition(0);
    const Vec3 second = StopPosition(1);
    if (moveType == MoveType::Linear) {
        PlaceConnector(*connector, first, second);
        return;
    }
    // The corner takes its height from one stop and the rest from the other. From (0, 0, 0) to (3,
    // 5, 0), `VFirst` gives (0, 5, 0) and `HFirst` gives (3, 0, 0).
    const Vec3 corner = moveType == MoveType::VFirst ? first.WithY(second.y) : second.WithY(first.y);
    Object& copy = Instantiate(*connector, connector->parent());
    // Shifting by `corner - first` keeps any offset that the beam has from stop 0, so both legs
    // line up.
    copy.SetPosition(connector->position() + corner - first);
    PlaceConnector(*connector, first, corner);
    PlaceConnector(copy, corner, second);
}

// A button sinks once the lift has been at its stop, and stays down.
void Elevator::UpdateActivatorEnabled(int targetId, bool blend) {
    constexpr float kButtonDur = 0.4f;
    // One index serves mesh, button and activator, so the three lists must run in the same order,
    // and each mesh needs an activator.
    for (size_t i = 0; i < _buttons.size(); ++i) {
        Object& mesh = *activatorMeshes[i];
        const bool sinks = static_cast<int>(i) == targetId || _buttons[i].used;
        // A button whose activator is switched off is not animated down; its mesh and any running
        // tween stay as they are.
        if (sinks && blend && !activators.at(i)->activeByItself()) continue;

        // A tween still raising the button would otherwise pull against the one that sinks it.
        KillTweens(mesh);
        if (sinks && blend) {
            TweenPosition(mesh, mesh.position() - kUp, kButtonDur).Ease(Ease::InQuad);
            TweenScale(mesh, kZero, kButtonDur).Ease(Ease::InBack);
        } else if (sinks) {
            mesh.SetPosition(mesh.position() - kUp);
            mesh.SetLocalScale(kZero);
        } else if (blend) {
            // The way back aims at the recorded pose rather than one unit up, so a button caught
            // halfway still ends exactly at rest.
            TweenLocalPosition(mesh, _buttons[i].restPosition, kButtonDur);
            TweenScale(mesh, _buttons[i].restScale, kButtonDur).Ease(Ease::OutBack);
        } else {
            mesh.SetLocalPosition(_buttons[i].restPosition);
            mesh.SetLocalScale(_buttons[i].restScale);
        }
    }
}

Ref<ElevatorFx> Elevator::Fx() const {
    return object().Get<ElevatorFx>();
}

void Elevator::SetPlayerState(bool state, bool changePointers, bool completedMoving) {
    const Ref<ElevatorFx> fx = Fx();
    // Before the first placing the id is -1, for which `StopPosition` would throw.
    if (!fx || _curTargetId < 0) return;
    fx->SetPlayerState({.state = state,
                        .goUp = StopPosition(NextId()).y > StopPosition(_curTargetId).y,
                        .useOnce = useOnce,
                        .used = _used,
                        .changePointers = changePointers,
                        .completedMoving = completedMoving});
}

void ElevatorData::DescribeSettings(Fields& fields) {
    BaseMachineData::DescribeSettings(fields);
    fields("startTargetId", startTargetId);
    fields("activatorEnabled", activatorEnabled);
    fields("useOnce", useOnce);
    fields("moveType", moveType);
    fields("activatorPos", activatorPos);
    fields("targetPos", targetPos);
    fields("cameraSettings", cameraSettings);
}

void ElevatorData::SetData(Object& go) {
    BaseMachineData::SetData(go);
    const Elevator& elevator = *go.Get<Elevator>();
    PlaceAll(elevator.activators, activatorPos, "activatorPos");
    PlaceAll(elevator.targets, targetPos, "targetPos");
}

void ElevatorData::GetData(Object& go) {
    BaseMachineData::GetData(go);
    const Elevator& elevator = *go.Get<Elevator>();
    // Both lists are written in full, so they match the count check in `PlaceAll` when applied to
    // a lift with as many stops and buttons.
    activatorPos = PositionsOf(elevator.activators);
    targetPos = PositionsOf(elevator.targets);
}

}  // namespace karn
