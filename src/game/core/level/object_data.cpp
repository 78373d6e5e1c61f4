#include "game/core/level/object_data.h"
