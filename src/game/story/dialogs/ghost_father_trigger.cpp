/*
 * Plays the ghost dialog of the father, with a lead-in and an ending of its own. PreShow brings
 * the ghost out of his dissolving body before the camera moves, where the base class moves the
 * camera first. Close hands over to FinaleRoutine, a timed scene that lifts, spins and bursts the
 * crystal, and Conclude runs near its end. The order there rests on waits, so changing one shifts
 * all later steps against the tweens still running.
 */
#include "game/story/dialogs/ghost_father_trigger.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/story/dialogs/ghost_dialog_window.h"
#include "game/story/stagecraft.h"

namespace karn {

void GhostFatherTrigger::Describe(Fields& fields) {
    GhostDialogTrigger::Describe(fields);
    fields("father", father);
    fields("fatherRenderer", fatherRenderer);
    fields("crystalFull", crystalFull);
    fields("crystalRenderer", crystalRenderer);
    fields("crystalFractures", crystalFractures);
    fields("crystalRotationCurve", crystalRotationCurve);
}

void GhostFatherTrigger::OnCreated() {
    ShowCrystalBroken(false);
}

void GhostFatherTrigger::OnStarted() {
    // At 90 degrees the close-up looks along the line from her to him, not across it.
    _yOff = 90;
    _zoomDur = 1.5f;
}

void GhostFatherTrigger::Init() {
    GhostDialogTrigger::Init();
    GetAnim().SetBool("struggleC", true);
}

Animator& GhostFatherTrigger::GetAnim() const {
    return AnimatorOfFather(*father);
}

float GhostFatherTrigger::GetAnimDur() const {
    return GetAnim().ClipLength("struggleEndC");
}

void GhostFatherTrigger::ShowCrystalBroken(bool broken) {
    crystalFull->SetActive(!broken);
    for (const Ref<Object>& piece : crystalFractures) piece->SetActive(broken);
}

Routine GhostFatherTrigger::PreShow() {
    co_await WalkPlayerTo(object());

    // He stops struggling.
    TheGirl().EnableAnimAttr("GhostTalk");
    GetAnim().SetBool("struggleC", false);
    const float settling = GetAnimDur();
    // A fifth of the settling clip passes before the ghost appears, so the two overlap.
    co_await Seconds(settling * 0.2f);

    // His ghost rises as his body dissolves.
    const float birth = Set2DGhostEnabled(true);
    Start2DGhostFloat(0.7f);
    TweenFloat(fatherRenderer->material(), "_Limit", 4, birth * 0.5f).Ease(Ease::InQuad);
    co_await Seconds(birth * 0.5f);
    // Half the birth time is also the length of the dissolve, so his body is switched off just as
    // that ends.
    father->SetActive(false);
    co_await Seconds(birth - settling);

    CameraZoomIn();
    co_await Seconds(_zoomDur);
}

Vec3 GhostFatherTrigger::CameraZoomIn() {
    const Vec3 view = GhostDialogTrigger::CameraZoomIn();
    // The ghost was turned to the camera before this move, so it has to turn along with the new
    // view. Dropping the height keeps it upright.
    TweenRotation(_2DGhost, Quat::Look(view.WithY(0)), _zoomDur).Ease(Ease::InOutQuad);
    return TheCamera().GetPerspForward();
}

// Does not call the base Close: the ghost must stay for the finale, and the level may move on only
// after the burst. Play mode comes back once the bubble is gone.
float GhostFatherTrigger::Close() {
    GhostDialogWindow::Instance().Close(true);
    StartRoutine(FinaleRoutine());
    return 0;
}

Routine GhostFatherTrigger::FinaleRoutine() {
    const Ref<Object> spinner = crystalFull->parent();
    const Ref<Material> crystal = crystalRenderer->material();
    co_await Seconds(0.5f);

    // The view widens, and the crystal lifts off.
    TheSound().PlayMusicClip("IGC_portal", {.oneShot = true, .dur = 0.5f, .clear = false});
    // Raises the camera by 10 and widens the view to 60 over 2 seconds, which the two waits of 1
    // second below cover.
    MoveViewTo(TheCamera().GetPerspPos() + kUp * 10, 60, 2);
    TheSound().PlayStorySound("father_breaks_crystal_505");
    TweenFloat(*crystal, "_refractionAmt", 0.2f, 2).Ease(Ease::InExpo);
    co_await Seconds(1);
    TweenPositionY(spinner->parent(), spinner->position().y + 5, 1);
    co_await Seconds(1);

    // It whirls, and the ghosts of the walls flee.
    TweenLocalRotation(spinner, spinner->localEuler() - kUp * 2100, 6, RotateMode::Beyond360)
        .Ease(crystalRotationCurve);
    TheCamera().PWGhostFly();
    co_await Seconds(2.8f);
    Set2DGhostEnabled(false);
    TheShake().Reset();
    TheShake().SetMassEnabled(true);
    TheShake().MassShake({0.1f, 0.1f, 0}, 1.35f);
    co_await Seconds(1);

    // It flashes white, and bursts.
    TweenFloat(*crystal, "_refractionAmt", 0, 0.3f).Ease(Ease::InExpo);
    for (const char* band : {"_Color", "_Color2", "_Color3", "_Color4", "_Color5"})
        TweenColor(*crystal, band, kWhite, 0.3f).Ease(Ease::InExpo);
    co_await Seconds(0.2f);
    TheShake().MassShake({3, 3, 0}, 0.4f);
    co_await Seconds(0.15f);
    Burst();
    co_await Seconds(0.3f);
    TheShake().SetMassShakeStep(-0.05f);
    TheShake().SetEnabled(false);
    co_await Seconds(0.2f);

    // The finale has stood in for the usual pause after a dialog.
    _zoomDur = 0;
    _ghostBlendDur = 0;
    Conclude();
    co_await Seconds(1);
    TheShake().SetMassShakeStep(-0.05f);
    TheShake().SetMassEnabled(false);
}

void GhostFatherTrigger::Burst() {
    const Ref<Object> spinner = crystalFull->parent();
    ShowCrystalBroken(true);
    KillTweens(crystalFull);
    // Starts from the angle reached so far and makes one even turn in 5.4 seconds.
    TweenLocalRotation(spinner, spinner->localEuler() - kUp * 360, 5.4f, RotateMode::Beyond360)
        .Ease(Ease::Linear);

    // His ghost floats free.
    KillTweens(_2DGhost);
    TweenPosition(_2DGhost, _2DGhost->position() + kUp * 15, 5);
    TweenScale(_2DGhost, _2DGhost->localScale() * 2, 5);
    // The fade takes half as long as the climb, so the ghost is invisible well before its movement
    // stops.
    TweenAlpha(*_2DGhost->Get<SpriteRenderer>(), 0, 2.5f);
}

}  // namespace karn
