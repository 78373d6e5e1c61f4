/*
 * Keeps the settings of a retired trigger readable in level data, while contact with its volume
 * logs an error and raises no walls.
 */
#include "game/story/ghosts/power_wall_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/system/log.h"

namespace karn {

void PowerWallTrigger::Describe(Fields& fields) {
    fields("useOnce", useOnce);
    fields("enableWalls", enableWalls);
}

void PowerWallTrigger::OnVolumeEntered(Collider& /*col*/) {
    LogError("You can't use PowerWall Trigger anymore!");
}

void PWTriggerData::DescribeSettings(Fields& fields) {
    fields("useOnce", useOnce);
    fields("enableWalls", enableWalls);
}

}  // namespace karn
