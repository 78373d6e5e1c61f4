/*
 * Lab props that change as the player turns the camera. TempLabCrystalSecret follows a turn
 * through three events: the start stores the statue's height, the turning lowers it from there,
 * and the release lets it settle a full step down. Both the turning and the settling call
 * CheckTarget, which reveals the father once the total drop is large enough. The crystal and the
 * skull react only when the camera stops.
 */
#include "game/story/props/lab_secrets.h"

#include <cmath>
#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/story/props/father_statue.h"
#include "game/story/stagecraft.h"

namespace karn {

void TempLabCrystalSecret::Describe(Fields& fields) {
    fields("statue", statue);
    fields("crystalGroup", crystalGroup);
    fields("father", father);
    fields("fatherAnim", fatherAnim);
}

void TempLabCrystalSecret::OnEnabled() {
    Listen(GameCamera::preCameraRotatingEvent, &TempLabCrystalSecret::OnTurnStarted);
    Listen(GameCamera::cameraRotatingEvent, &TempLabCrystalSecret::OnTurning);
    Listen(GameCamera::cameraReleasedEvent, &TempLabCrystalSecret::OnReleased);
}

void TempLabCrystalSecret::OnTurnStarted() {
    if (showedResult) return;
    prePosY = statue->position().y;
    // Kept from the first turn on, as the total drop is measured from here. An optional is needed
    // because 0 is a valid height.
    if (!startStatuePosY) startStatuePosY = prePosY;
    _underFingers = true;
}

void TempLabCrystalSecret::OnTurning() {
    if (!_underFingers) return;
    // A settling tween left from the last turn would pull against the drag.
    KillTweens(statue);
    // Worked out from the height at the start of the turn, so turning back lifts the statue again.
    // Either direction lowers it: 45 degrees give 1.75, and 90 give 3.5.
    statue->SetPosition(
        statue->position().WithY(prePosY - moveUnit * std::abs(TheCamera().RotTotalY()) / 90));
    CheckTarget();
}

void TempLabCrystalSecret::OnReleased() {
    // A release counts only after a start that was accepted, and only once.
    if (!std::exchange(_underFingers, false)) return;
    const float nextY = prePosY - moveUnit;
    KillTweens(statue);
    // The duration equals the distance left, so it settles at one unit per second on average.
    TweenPositionY(statue, nextY, std::abs(nextY - statue->position().y))
        .OnUpdate(this, &TempLabCrystalSecret::CheckTarget);
}

void TempLabCrystalSecret::CheckTarget() {
    // Three full turns make 10.5, which isn't enough; the fourth passes 11.5 after 1 more unit.
    if (showedResult || std::abs(statue->position().y - *startStatuePosY) <= totalUnit) return;
    // Set first, because the settling tween goes on calling this method on its updates.
    showedResult = true;
    _underFingers = false;
    DelayedCall(0.5f, {this, [] { TheSound().PlayStorySound("father_crystal_showup_404"); }});
    TweenLocalPositionY(crystalGroup, 7, 2).Delay(0.4f).Ease(Ease::OutBack);
    TweenLocalPositionY(father, father->localPosition().y + 0.4f, 2).Loops(-1, LoopType::Yoyo);
    fatherAnim->SetBool("struggleA", true);
}

void TempCrystalDistortion::Describe(Fields& fields) {
    fields("cyrstalMesh", cyrstalMesh);
}

void TempCrystalDistortion::OnEnabled() {
    Listen(GameCamera::cameraStoppedEvent, &TempCrystalDistortion::OnCameraStopped);
}

void TempCrystalDistortion::OnCameraStopped() {
    ClearCrystalAStep(cyrstalMesh->material());
}

void tempSkull::Describe(Fields& fields) {
    fields("_pieces", _pieces);
    fields("_localPos", _localPos);
}

void tempSkull::OnEnabled() {
    Listen(GameCamera::postCameraStoppedEvent, &tempSkull::OnCameraStopped);
}

void tempSkull::OnCameraStopped() {
    const bool whole = StateMachine::Instance().cameraDirection == CameraDirection::Left;
    for (const Ref<Object>& piece : _pieces)
        TweenLocalPosition(piece, _localPos + kForward * (whole ? 0 : RandomFloat(-3, 3)), 2);
}

}  // namespace karn
