/*
 * Plays both ends of the portal journey. The way in is started by the ghost dialog, pauses the
 * tagged particles, throws the view about and then ends the level through that dialog's trigger.
 * The way out opens its level by holding her animation still over a dark tile, lets her fall, and
 * returns control once the framing is restored.
 */
#include "game/story/scenes/igc_portal.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/core/constants.h"
#include "game/machines/fx/floor_fx.h"
#include "game/story/dialogs/ghost_dialog_trigger.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

// Shakes the shake object and not the view's own position, so it can run together with MoveViewTo.
void Tremble(float dur, Vec3 strength, int vibrato) {
    ShakePosition(TheShake().object(), dur, {.strength = strength, .vibrato = vibrato, .randomness = 50});
}

}  // namespace

void IGCPortalIn::OnStarted() {
    // FindGhost copies these three to the dialog once the level has loaded; a change made after
    // that doesn't reach it.
    _centerWeight = 0.6f;
    _tiltAngle = 20;
    _fov = 27;
}

Routine IGCPortalIn::TriggerRoutine() {
    Tremble(0.4f, {0, 0.3f, 0}, 20);
    TheGirl().SetArrowEnabled(false, true);
    co_await Seconds(1);

    // The world stands still.
    for (const Ref<Object>& effect : FindTagged(Constants::TAG_GAME_PARTICLE)) {
        // Paused and not resumed here, since the scene ends by leaving the level.
        if (const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>()) particles->Pause();
    }
    const float clip = TheGirl().IGCPortalInAnim();
    TheSound().PlayMusicClip("IGC_portal", {.oneShot = true, .dur = 0.7f, .isGlobal = true});
    // Runs beside the timeline: 3 s falls 0.8 s into the first jolt, which lasts from 2.2 s to 3.4
    // s.
    DelayedCall(3, {this, [] { TheSound().PlayStorySound("portal_in_405"); }});
    co_await Seconds(1);

    TheGirl().AttachArrowToCrystal(1, 1.3f);
    TheCamera().SetMagicMode(true, true);
    TheGirl().SetArrowPSEnabled(true);
    co_await Seconds(1.2f);

    // Two jolts throw the view up and back.
    const Vec3 thrown = TheCamera().GetPerspPos() + Vec3{0, 2, -4};
    MoveViewTo(thrown, 0, 1.2f, Ease::OutQuad);
    Tremble(1.2f, {0.15f, 0, 0}, 10);
    co_await Seconds(1.2f);
    // Not awaited by itself: the wait below begins together with this jolt. For a clip of 8 s it
    // is 3.6 s, of which the jolt takes 0.6 s.
    MoveViewTo(thrown + kUp * 2, TheCamera().GetPerspFOV() + 10, 0.6f);
    Tremble(0.6f, {0.1f, 0.2f, 0}, 10);

    // The level ends a second before her clip does, of which 3.4 s have played.
    co_await Seconds(clip - 3.4f - 1);
    // The scene runs in place of the dialog's own ending, so it has to start the level change
    // itself.
    _gt->TriggerLevel();
}

Routine IGCPortalOut::TriggerRoutine() {
    TakeControl();
    TheGirl().SetHasLightMesh(true);
    TheGirl().lightMesh->Get<Renderer>()->material().SetColor(kWhite);
    TheGirl().SetCrystalPSEnabled(true);
    const Vec3 hand = TheGirl().lightJoint->position();
    // Looking against her forward axis shows her from the front.
    const Vec3 atHerFace = -TheGirl().object().forward();
    const Vec3 aside = TheGirl().object().right();
    FrameBetween(atHerFace, aside, {.tilt = 25, .at = hand + kUp * 4, .dur = 0.01f, .fov = 23});
    TheGirl().IGCPortalOutAnim();
    // Gives the animator a frame to take up the clip's pose before it is switched off; otherwise
    // she could freeze in an earlier one.
    co_await NextFrame();

    // She hangs in the air over an unlit tile,
    TheGirl().anim->Switch(false);
    const Ref<FloorFx> tile = FindInScene("Floor4x4IGCPortalOut")->GetAllBelow<FloorFx>().at(0);
    tile->SetIsReadyWithFloorColor(false);
    co_await Seconds(1);
    TheGirl().anim->Switch(true);
    TheSound().PlayStorySound("girl_appear_fall_501");
    co_await Seconds(3.2f);

    // and falls onto it.
    TheGirl().SetCrystalPSEnabled(false);
    // The aim drops by 4 to the point where her hand was at the start. `hand` was read once, so
    // the view doesn't follow her movement.
    FrameBetween(atHerFace, aside, {.tilt = 25, .at = hand, .dur = 0.7f, .fov = 23});
    co_await Seconds(0.7f);
    tile->SetIsReadyWithFloorColor(true);
    co_await Seconds(2.1f);

    TheGirl().SetHasLightMesh(false);
    co_await RestoreFraming();
    // Her custom animations are cleared between the restored view and the return of control, which
    // is why GiveControlBack isn't used.
    TheGirl().DisableAllCustomAnims();
    GiveControl();
}

}  // namespace karn
