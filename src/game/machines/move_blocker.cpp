/*
 * Raises an event with the object touched if its layer matches, and ignores other contacts.
 */
#include "game/machines/move_blocker.h"

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/core/constants.h"

namespace karn {

void MoveBlocker::OnVolumeEntered(Collider& col) {
    if (col.object().layer == LayerNamed(Constants::LAYER_MACHINE_BLOCK))
        blockTriggeredEvent.Raise(col.object());
}

}  // namespace karn
