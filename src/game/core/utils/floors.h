// Floor tiles are switched off while ground moves, so that the player cannot step onto or off it. Whoever
// switches them off holds the floor limit mode, and only that object switches them on again. The tile
// under her, and tiles marked `bypassFloorLimit`, are left alone.
#pragma once

#include "engine/scene/object.h"

namespace karn::Utils {

/// Switches the tile that `obj` is, or with `r` the tiles below it.
void SetFloorState(Object& obj, bool state, bool r);
/// Switches every tile of the level. `force` takes the mode from whoever holds it.
void SetAllFloorState(bool state, Object& callerObj, bool force = false);
/// Switches the tiles that the camera-driven machines which are on will move.
void SetCMDFloorState(bool state, Object& callerObj);
void SetFloorBypassed(Object& obj, bool state);
/// For ground that travels without the player: its tiles are off until it arrives, whoever holds the mode.
void SetTravellingFloors(Object& obj, bool travelling);

}  // namespace karn::Utils
