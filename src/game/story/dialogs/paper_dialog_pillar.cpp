/*
 * Lowers a pillar to 0.15 of its height when the player enters the volume and raises it to full
 * height when she leaves. Both ways go through SetPillar, which cancels the previous move first.
 */
#include "game/story/dialogs/paper_dialog_pillar.h"

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

constexpr float kSunkHeight = 0.15f;

}  // namespace

void PaperDialogPillar::Describe(Fields& fields) {
    fields("playerBlocker", playerBlocker);
    fields("pillar", pillar);
}

void PaperDialogPillar::OnVolumeEntered(Collider& col) {
    if (IsPlayer(col)) SetPillar(false, 0.8f);
}

void PaperDialogPillar::OnVolumeExited(Collider& col) {
    if (IsPlayer(col)) SetPillar(true, 0.5f);
}

void PaperDialogPillar::SetPillar(bool state, float dur) {
    // Sinking takes longer than rising, so an earlier call could otherwise have the last word.
    KillTweens(pillar);
    _blockerCall.Kill();

    const float height = state ? 1 : kSunkHeight;
    if (dur == 0) {
        pillar->SetLocalScale(pillar->localScale().WithY(height));
    } else {
        TheSound().PlayStorySound("collectable_holder");
        TweenScaleY(pillar, height, dur).Ease(state ? Ease::OutBack : Ease::InBack);
    }
    // The blocker switches only when the move is over, so on entering she is held back for the 0.8
    // seconds of the sinking.
    _blockerCall = DelayedCall(dur, {this, [this, state] { playerBlocker->SetActive(state); }});
}

}  // namespace karn
