// The kinds of level record that this subsystem owns, for the code that reads and builds a level. Each record
// lives beside the behaviour that it sets up.
#pragma once

#include "game/machines/camera_driven_machine.h"
#include "game/machines/kinds/offset_machine.h"
#include "game/machines/kinds/pendulum_machine.h"
#include "game/machines/kinds/rotate_machine.h"
#include "game/machines/kinds/target_machine.h"
#include "game/machines/kinds/vis_machine.h"
#include "game/machines/lifts/elevator.h"
#include "game/machines/lifts/tree_elevator.h"
#include "game/machines/particles/particles_trigger.h"
