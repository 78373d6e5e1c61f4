// After each turn the level's machines move, in waves by priority.
#include <set>

#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/floors.h"
#include "game/core/utils/geometry.h"
#include "game/machines/camera_driven_machine.h"

namespace karn {
namespace {

struct WaveMember {
    Ref<CameraDrivenMachine> machine;
    bool visible = false;  // before anything moved
};

/// Starts the machines of one priority. Returns the longest move that the player can see.
float StartWave(const std::vector<WaveMember>& members, int priority) {
    float longest = 0;
    for (const auto& [machine, visible] : members) {
        if (!machine || !machine->IsMoveable() || machine->priority != priority) continue;
        const float duration = machine->CallMoveMachine();
        if (!visible) continue;
        longest = std::max(longest, duration);
        if (!Utils::FloatEqual(longest, 0)) machine->PlayMachineMoveSound();
    }
    return longest;
}

}  // namespace

void GameCamera::UpdateCDMS() {
    _cdms.clear();
    for (const Ref<Object>& child : LevelManager::Instance().CurLevelTop()->children()) {
        if (const Ref<CameraDrivenMachine> machine = child->Get<CameraDrivenMachine>())
            _cdms.push_back(machine);
    }
}

void GameCamera::UpdateFollowObjects() {
    for (const Ref<CameraDrivenMachine>& machine : _cdms) {
        // A platform taken aboard in mid-move would never line up with its stops again.
        if (machine && machine->IsMoveable() && !machine->IsMoving()) machine->ParentFollowObjects();
    }
}

void GameCamera::CallMoveMachine(Action postFunc) {
    RestartRoutine(_moveMachineRoutine, CallMoveMachineRoutine(std::move(postFunc)));
}

Routine GameCamera::CallMoveMachineRoutine(Action postFunc) {
    _machineMoving = true;
    std::set<int> priorities;
    std::vector<WaveMember> members;
    for (const Ref<CameraDrivenMachine>& machine : _cdms) {
        if (!machine) continue;
        priorities.insert(machine->priority);
        members.push_back({machine, machine->IsVisible()});
    }
    for (const int priority : priorities) {
        const float longest = StartWave(members, priority);
        if (longest > 0) co_await Seconds(longest);
    }
    postFunc();
}

void GameCamera::PostMoveMachine() {
    // If another turn has begun meanwhile, the scene stays as that turn wants it.
    if (_machineMoving) RestoreScene();
    postMoveMachineEvent.Raise();
}

void GameCamera::RestoreScene() {
    SetMagicMode(false);
    SoundManager::Instance().PlayAmbientClip(0, kAmbienceChangeDur);
    CharPlayer::Instance().SetParticleState(false);
    Utils::SetAllFloorState(true, object());
    _machineMoving = false;
}

}  // namespace karn
