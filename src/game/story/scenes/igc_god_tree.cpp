/*
 * Plays the two god-tree scenes as coroutines, in which each co_await holds the timeline while
 * tweens, clips and sounds started earlier run on. The first opens the level and ends by returning
 * control to the player. The second sends the crystal into the god's eye and ends by loading the
 * last level, so it never returns control. Its flight tween and its timeline meet through
 * `_blendStart`: the tween's update sets it, and the timeline polls it once a frame.
 */
#include "game/story/scenes/igc_god_tree.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/walks.h"
#include "game/story/god/god_tree_movement.h"
#include "game/story/stagecraft.h"

namespace karn {

Routine IGCGodLevelStart::TriggerRoutine() {
    OpenOnCloseUp(object());
    // The close-up is set with a duration of 0.01 s, so 0.02 s lets the cut finish before she is
    // shown.
    co_await Seconds(0.02f);

    // She stands alone against white, and her colours come back,
    TheGirl().SetPlayerColor(-1, 1, 0, 0);
    TakeControl();
    TheCamera().SetPlayerCameraEnabled(true);
    TheSound().PlayStorySound("crystal_start_601");
    TheGirl().IGCGodStartAnim(1);
    TheGirl().object().SetEuler(TheGirl().object().euler() + kUp * 45);
    TheGirl().SetPlayerColor(0.1f, -0.05f, 3, 0.2f);
    TheGirl().SetArrowEnabled(false, true);
    TheGirl().AttachArrowToCrystal(0, 1);
    TheGirl().SetArrowPSEnabled(true);
    co_await Seconds(1);

    // and then the world around her.
    TweenAlpha(*TheCamera().playerBg, 0, 2).Ease(Ease::InOutQuad);
    // The background's fade takes 2 s, so the camera fade below begins halfway through it.
    co_await Seconds(1);
    TheCamera().SetPlayerCameraFade(1);
    co_await Seconds(1);

    // This restore takes 2 s and is not awaited. The waits that follow, the clip plus 0.2 s and
    // then 2 s, outlast it, so the view has settled before control returns.
    StartRestoringFraming();
    co_await Seconds(TheGirl().IGCGodStartAnim(2) + 0.2f);
    TheGirl().IGCGodStartAnim(3);
    TheGirl().SetArrowPSEnabled(false);
    co_await Seconds(2);

    GiveControl();
    TheGirl().DetachArrowFromCrystal(0, 1);
    TheGirl().SetArrowEnabled(true, true);
}

void IGCGodShadowCrystal::Describe(Fields& fields) {
    fields("_zoomInFOV", _zoomInFOV);
}

Routine IGCGodShadowCrystal::TriggerRoutine() {
    constexpr float kNearlyThere = 100;
    const Ref<Object> crystal = TheGirl().arrowMove;
    const Ref<GodTreeMovement> body = TheGod().object().Get<GodTreeMovement>();
    TakeControl();
    TheGirl().SetArrowEnabled(false, true);
    crystal->SetParent(nullptr);
    TheSound().PlayGodSound("god_crystal_ending_601");
    co_await Seconds(1);
    Utils::RotatePlayerToObject(TheGod().eyeTransform(), 0.4f);
    co_await Seconds(0.4f);

    // She holds the crystal up, and he rises before her.
    TheGirl().IGCGodCrystal();
    TheGirl().AttachArrowToCrystal(1, 1);
    const Vec3 girl = TheGirl().object().position();
    // Read before MoveGod lifts him. The socket of the crystal's flight is reckoned from this
    // value, so reading it after the rise would put the target up to 38 too high.
    const Vec3 eye = TheGod().eyeCenter();
    // Flattened to the ground, so that `aside` is level too. With the eye due +z, ahead is (0, 0,
    // 1), aside is (1, 0, 0), and the focus lies at her position plus (-10, 7, 0).
    const Vec3 ahead = Normalized((eye - girl).WithY(0));
    const Vec3 aside = Cross(kUp, ahead);
    const Vec3 focus = girl - aside * 10 + kUp * 7;
    FrameBetween(aside, ahead, {.weight = 0.2f, .tilt = 10, .at = focus, .dur = 1, .fov = _zoomInFOV});
    if (body) {
        body->SetFollowPlayer(false, 0, false);
        body->MoveGod(kUp * 38, 1);
    }
    co_await Seconds(1);
    SwellCrystal(10, 0.5f, Ease::OutBack);
    co_await Seconds(0.5f);
    TheGod().SetIgcCrystal(1);
    co_await Seconds(1);
    TheSound().StopMusic(0);
    SwellCrystal(15, 0.2f);
    TheGirl().SetArrowPSEnabled(true);
    co_await Seconds(1.5f);

    // It flies to his eye, and the camera rises with it.
    crystal->SetParent(nullptr);
    const Vec3 socket = eye + Vec3{0, 42, -89};
    // The flight eases in with the fourth power of time, so most of the distance falls in the last
    // second or so. From 200 units away, the 100 mark is passed at about 0.84 of the 5 s, or 4.2
    // s. A flight that starts nearer than 100 sets the flag on its first update.
    TweenPosition(crystal, socket, 5).Ease(Ease::InQuart).OnUpdate(this, [this, crystal, socket] {
        if (Distance(crystal->position(), socket) < kNearlyThere) _blendStart = true;
    });
    // Same duration and ease as the flight, so that size and distance covered grow in step.
    SwellCrystal(50, 5, Ease::InQuart);
    co_await Seconds(1);
    // Started a second after the crystal, with the same 5 s, so this move is still running when
    // the crystal arrives.
    MoveViewTo(focus + kUp * 46, _zoomInFOV + 10, 5);
    TheGod().SetIgcCrystal(2);
    while (!_blendStart) co_await NextFrame();
    SwellCrystal(50, 1);
    co_await Seconds(0.5f);

    // He has his light again.
    TheGirl().SetArrowPSEnabled(false);
    body->SetEyeMergeParticles();
    body->SetEyeGlow(1);
    co_await Seconds(0.1f);
    body->SetGodEyeMaterial(false);
    co_await Seconds(1);
    body->SetGodColor(kWhite, 5);
    co_await Seconds(1);
    LevelManager::Instance().FadeOutAndLoadLevel(Constants::LAST_LEVEL, {}, kWhite);
}

}  // namespace karn
