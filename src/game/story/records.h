// The kinds of level record that this subsystem owns, for the code that reads and builds a level. Each record
// lives beside the behaviour that it sets up.
#pragma once

#include "game/story/dialogs/ghost_dialog_trigger.h"
#include "game/story/dialogs/paper_dialog_trigger.h"
#include "game/story/ghosts/power_wall_trigger.h"
#include "game/story/ghosts/powerwall_ghost.h"
#include "game/story/god/god_shadow_trigger.h"
#include "game/story/props/expression_trigger.h"
#include "game/story/scenes/igc_father_disappear.h"
