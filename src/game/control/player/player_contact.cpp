/*
 * Tells the player's collider from others by its tag alone.
 */
#include "game/control/player/player_contact.h"

#include "engine/physics/collider.h"
#include "game/core/constants.h"

namespace karn {

bool IsPlayer(const Collider& col) {
    return col.HasTag(Constants::TAG_PLAYER);
}

}  // namespace karn
