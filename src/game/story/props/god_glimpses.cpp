/*
 * Brief appearances of the god, timed by delayed calls or by animation messages. The two triggers
 * start hidden, and each entry by the player schedules both the showing and the hiding up front.
 * TempGodShadowFx keeps no state: it passes the number in a message on as the length of a fade.
 */
#include "game/story/props/god_glimpses.h"

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/look/animated_texture.h"
#include "game/story/scenery/trees.h"
#include "game/story/stagecraft.h"

namespace karn {

void TempGodShadowTrigger::Describe(Fields& fields) {
    FaceCameraDirectionTrigger::Describe(fields);
    fields("_shadow", _shadow);
    fields("_textureAnimation", _textureAnimation);
    fields("dur", dur);
}

void TempGodShadowTrigger::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col)) return;
    constexpr float kDelay = 0.5f;
    SyncToCameraDirection();
    DelayedCall(kDelay, {this, &TempGodShadowTrigger::Show});
    // Counted from the entry, so the shadow is visible for the whole of dur: with 10 it shows at
    // 0.5 seconds and goes at 10.5.
    DelayedCall(kDelay + dur, {this, [this] { _shadow->SetActive(false); }});
}

void TempGodShadowTrigger::Show() {
    _shadow->SetActive(true);
    _textureAnimation->StartAnimation();
}

void TempGardenGodTrigger::Describe(Fields& fields) {
    fields("animator", animator);
    fields("spirte", spirte);
    fields("delay", delay);
    fields("trees", trees);
}

void TempGardenGodTrigger::OnCreated() {
    Hide();
    ShowFullGrown(trees);
}

void TempGardenGodTrigger::OnVolumeEntered(Collider& col) {
    if (!IsPlayer(col)) return;
    spirte->Switch(true);
    DelayedCall(delay, {this, [this] { animator->Switch(true); }});
    // Counted from the entry as well: with a delay of 1 the sprite stands still for a second,
    // moves from 1 to 7, and then both are switched off.
    DelayedCall(delay + 6, {this, &TempGardenGodTrigger::Hide});
}

void TempGardenGodTrigger::Hide() {
    spirte->Switch(false);
    animator->Switch(false);
}

void TempGodShadowFx::Describe(Fields& fields) {
    fields("renderer", renderer);
}

bool TempGodShadowFx::Receive(const Message& message) {
    if (message.name == "ColorIn") {
        ColorIn(message.number);
    } else if (message.name == "ColorOut") {
        ColorOut(message.number);
    } else {
        return false;
    }
    return true;
}

void TempGodShadowFx::ColorIn(float dur) {
    // The goal is 1 here and 0 in ColorOut, whatever the renderer's present fade.
    FadeMaterials(*renderer, 1, dur);
}

void TempGodShadowFx::ColorOut(float dur) {
    FadeMaterials(*renderer, 0, dur);
}

}  // namespace karn
