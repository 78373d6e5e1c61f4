// The kinds of level record that this subsystem owns, for the code that reads and builds a level. Each record
// lives beside the behaviour that it sets up.
#pragma once

#include "game/control/camera/camera_direction_trigger.h"
#include "game/control/camera/camera_zoom.h"
#include "game/control/exits/blend_exit.h"
#include "game/control/exits/exit.h"
#include "game/control/exits/move_exit.h"
