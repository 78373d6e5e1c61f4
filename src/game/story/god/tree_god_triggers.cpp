/*
 * Two volumes that turn the player's entry into a delayed action of the god: one forwards the
 * entry to another trigger, the other starts the follow in GodTreeMovement. Each reacts once, the
 * first by a flag and the second by switching off its own collider.
 */
#include "game/story/god/tree_god_triggers.h"

#include "engine/content/fields.h"
#include "game/story/god/god_shadow_trigger.h"
#include "game/story/god/god_tree_movement.h"
#include "game/story/stagecraft.h"

namespace karn {

void TreeGodStartTrigger::Describe(Fields& fields) {
    fields("godShadowTrigger", godShadowTrigger);
}

void TreeGodStartTrigger::OnVolumeEntered(Collider& col) {
    if (_used || !IsPlayer(col)) return;
    // Set before the wait, so that a second entry within the half second isn't forwarded too.
    _used = true;
    StartRoutine(Forward(col));
}

Routine TreeGodStartTrigger::Forward(Ref<Collider> col) {
    co_await Seconds(0.5f);
    godShadowTrigger->OnVolumeEntered(*col);
}

void ShadowFollowTrigger::Describe(Fields& fields) {
    fields("followOffset", followOffset);
    fields("checkFollowAnimation", checkFollowAnimation);
}

void ShadowFollowTrigger::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col)) return;
    object().Get<Collider>()->Switch(false);
    Invoke(&ShadowFollowTrigger::StartFollowing, 0.4f);
}

void ShadowFollowTrigger::StartFollowing() {
    // Without a GodTreeMovement on the god's object, nothing happens.
    if (const Ref<GodTreeMovement> body = TheGod().object().Get<GodTreeMovement>())
        body->SetFollowPlayer(true, followOffset, checkFollowAnimation);
}

}  // namespace karn
