/*
 * Moves the player from tile to tile as her body enters, stays in and leaves their volumes. A tile
 * that is not yet her floor becomes it through CharPlayer::SetNewParent, which calls SetHasPlayer
 * on the new tile and on the old one. Leaving only sets the shared offHerFloor flag, and the stay
 * callback reads that flag to take her back.
 */
#include "game/control/floor_collider.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/machines/base_machine.h"
#include "game/machines/platforms/base_platform.h"

namespace karn {

void FloorColliderBase::Describe(Fields& fields) {
    fields("machine", machine);
    fields("machinePlatform", machinePlatform);
}

void FloorColliderBase::SetHasPlayer(bool state) {
    if (machine && machine->HasPlayer() != state) machine->SetHasPlayer(state);
    if (machinePlatform && machinePlatform->HasPlayer() != state) machinePlatform->SetHasPlayer(state);
}

void FloorCollider::Describe(Fields& fields) {
    FloorColliderBase::Describe(fields);
    fields("bypassFloorLimit", bypassFloorLimit);
}

void FloorCollider::OnPlayerEnter() {
    if (!alive()) return;
    CharPlayer::Instance().SetNewParent(PlayerParent(), this);
    OnPlayerEntered.Raise();
}

void FloorCollider::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) {
        // Re-entering her own floor raises no second OnPlayerEntered; it only clears the flag
        // below.
        if (!CharPlayer::Instance().IsOnFloor(this)) OnPlayerEnter();
        CharPlayer::Instance().offHerFloor = false;
    } else if (!col.HasTag(Constants::TAG_PLAYER_REF)) {
        OnNonPlayerEnter(col.object());
    }
}

// She may touch the next tile and turn back without ever having left this one.
void FloorCollider::OnVolumeStay(Collider& col) {
    if (IsPlayer(col) && CharPlayer::Instance().offHerFloor) OnVolumeEntered(col);
}

void FloorCollider::OnVolumeExited(Collider& col) {
    if (IsPlayer(col)) {
        CharPlayer& player = CharPlayer::Instance();
        // Only her current floor may set the flag: once tile B has taken her, leaving tile A
        // changes nothing here.
        if (player.IsOnFloor(this) && player.moveEnabled) player.offHerFloor = true;
        OnPlayerExit();
    } else if (!col.HasTag(Constants::TAG_PLAYER_REF)) {
        OnNonPlayerExit(col.object());
    }
}

}  // namespace karn
