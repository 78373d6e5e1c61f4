/*
 * Collects the floor tiles of an object and switches their objects on or off. The level-wide and
 * machine switches first check the holder recorded on the player; the caller becomes holder when
 * switching off, and the record is cleared when switching on. `SetFloorState` does the switching
 * for both and does not look at the holder.
 */
#include "game/core/utils/floors.h"

#include "game/control/camera/game_camera.h"
#include "game/control/floor_collider.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/machines/camera_driven_machine.h"

namespace karn::Utils {
namespace {

/// The tiles at or below `obj`; what lies below a tile does not count.
std::vector<Ref<FloorCollider>> TilesOf(Object& obj, bool recursive) {
    std::vector<Ref<FloorCollider>> tiles;
    obj.Walk([&](Object& object) {
        const Ref<FloorCollider> tile = object.Get<FloorCollider>();
        if (tile) tiles.push_back(tile);
        // Without `recursive` the walk ends at `obj` itself.
        return recursive && !tile;
    });
    return tiles;
}

bool HeldByAnother(Object& callerObj) {
    const Ref<Object> holder = CharPlayer::Instance().floorLimitModeCaller;
    return holder && holder != callerObj;
}

void Hold(bool held, Object& callerObj) {
    CharPlayer::Instance().floorLimitModeCaller = held ? &callerObj : nullptr;
}

}  // namespace

void SetFloorState(Object& obj, bool state, bool r) {
    for (const Ref<FloorCollider>& tile : TilesOf(obj, r)) {
        // Switching on asks only that the tile is not bypassed; switching off also spares the tile
        // that the player is on.
        if (!tile->bypassFloorLimit && (state || !CharPlayer::Instance().IsOnFloor(tile)))
            tile->object().SetActive(state);
    }
}

void SetAllFloorState(bool state, Object& callerObj, bool force) {
    const Ref<Object> top = LevelManager::Instance().CurLevelTop();
    if (!top || (!force && HeldByAnother(callerObj))) return;
    SetFloorState(*top, state, true);
    Hold(!state, callerObj);
}

void SetCMDFloorState(bool state, Object& callerObj) {
    if (HeldByAnother(callerObj)) return;
    for (const Ref<CameraDrivenMachine>& machine : GameCamera::Instance().GetCDMS()) {
        if (machine && machine->GetEnabled()) SetFloorState(*machine->moveXform, state, true);
    }
    Hold(!state, callerObj);
}

void SetFloorBypassed(Object& obj, bool state) {
    for (const Ref<FloorCollider>& tile : TilesOf(obj, true)) tile->bypassFloorLimit = state;
}

void SetTravellingFloors(Object& obj, bool travelling) {
    // `SetFloorState` skips bypassed tiles, so the mark must be cleared before the switch and set
    // after it. During travel the mark then keeps other calls from switching the tiles on.
    SetFloorBypassed(obj, false);
    SetFloorState(obj, !travelling, true);
    SetFloorBypassed(obj, travelling);
}

}  // namespace karn::Utils
