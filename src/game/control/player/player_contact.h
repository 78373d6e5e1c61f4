#pragma once

namespace karn {

class Collider;

/// Whether a collider is the small one at the player's feet: the one that tiles and triggers react to.
bool IsPlayer(const Collider& col);

}  // namespace karn
