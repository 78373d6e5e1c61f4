// The kinds of level record that this subsystem owns, for the code that reads and builds a level. Each record
// lives beside the behaviour that it sets up.
#pragma once

#include "game/ui/hints/tutorial_trigger.h"
