/*
 * Stretches a track along the platform's coming slide while the camera turns, and draws it in when
 * the camera stops. Two pivots share the work: one grows during the preview, then the other takes
 * over its length and shrinks towards the far end. The group that holds them is put at the
 * platform before a turn, fitted to the machine's next step when a preview starts, and put at the
 * platform again after the draw-in.
 */
#include "game/machines/fx/temp_translate_platform_fx.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/machines/fx/turn_preview.h"
#include "game/machines/kinds/translate_machine.h"
#include "game/machines/platforms/translate_platform.h"

namespace karn {
namespace {

constexpr float kTrackBasis = 8;
constexpr Vec3 kDrawnIn{1, 1, 0};

}  // namespace

void TempTranslatePlatformFx::Describe(Fields& fields) {
    fields("trackExpandPivot", trackExpandPivot);
    fields("trackShrinkPivot", trackShrinkPivot);
    fields("trackGroup", trackGroup);
    fields("distance", distance);
    fields("translatePlatform", translatePlatform);
    fields("pivotPositionOffset", pivotPositionOffset);
}

void TempTranslatePlatformFx::OnEnabled() {
    Listen(GameCamera::preCameraRotatingEvent, &TempTranslatePlatformFx::PreCameraRotatingEvent);
    Listen(GameCamera::cameraRotatingEvent, &TempTranslatePlatformFx::CameraRotatingEvent);
    Listen(GameCamera::cameraStoppedEvent, &TempTranslatePlatformFx::CameraStoppedEvent);
}

void TempTranslatePlatformFx::Init() {
    // Replaces whatever length was described, at the first preview on an enabled platform.
    // CheckMove and AimTrack both work from this value.
    distance = kTrackBasis;
    for (const Ref<Object>& pivot : {trackExpandPivot, trackShrinkPivot}) {
        pivot->SetLocalScale(kZero);
        pivot->SetActive(false);
    }
    // The track stays behind when the platform leaves, and goes when the level does.
    trackGroup->SetParent(LevelManager::Instance().CurLevelTop());
}

void TempTranslatePlatformFx::PreCameraRotatingEvent() {
    // A turn can begin within the 0.4 s draw-in of the last one, so the ending is done here as
    // well: both pivots hidden and the group at the platform.
    for (const Ref<Object>& pivot : {trackExpandPivot, trackShrinkPivot}) {
        KillTweens(pivot);
        pivot->SetActive(false);
    }
    trackGroup->SetPosition(object().position());
}

void TempTranslatePlatformFx::CameraRotatingEvent() {
    if (!translatePlatform->GetEnabled()) return;
    if (!std::exchange(inited, true)) Init();
    if (willMove == (PreviewedTurn() != 0)) return;
    willMove = !willMove;
    CheckMove();
}

void TempTranslatePlatformFx::CheckMove() {
    // Only a starting preview aims the group. When the turn is taken back it keeps its fit, and
    // the piece is reset to zero length.
    if (willMove) AimTrack();
    KillTweens(trackExpandPivot);
    trackExpandPivot->SetActive(true);
    trackExpandPivot->SetLocalScale(kDrawnIn);
    // At distance 8 the piece grows to 6 or -6. AimTrack turns the group by the same sign, so the
    // two cancel out and the track runs along the step either way.
    TweenScale(trackExpandPivot,
               kDrawnIn.WithZ(willMove ? (distance - 2) * static_cast<float>(direction) : 0), 0.3f);
}

// `direction` flips with every turn, even one that was taken back or blocked, and slides differ in length. So
// the whole group is fitted to the move that the machine will really make.
void TempTranslatePlatformFx::AimTrack() {
    const Ref<TranslateMachine> machine = translatePlatform->machine.As<TranslateMachine>();
    if (!machine) return;
    // StepFor counts quarter turns, whose sign is opposite to the previewed one. Its result is in
    // the space of the part's parent, so it is turned into world space before the group is aimed.
    const Vec3 step = machine->moveXform->parent()->localToWorld().Vector(machine->StepFor(-PreviewedTurn()));
    trackGroup->SetRotation(Quat::Look(step * static_cast<float>(direction)));
    // A step of length 4 against a distance of 8 gives 0.5, so the 6 units of track cover 3.
    trackGroup->SetLocalScale(kOne.WithZ(Length(step) / distance));
}

void TempTranslatePlatformFx::CameraStoppedEvent() {
    if (!translatePlatform->GetEnabled()) return;
    ResetTrack();
    direction = -direction;
}

void TempTranslatePlatformFx::ResetTrack() {
    // Reads the length reached so far, which is less than the full one if the camera stops while
    // the piece is still growing.
    const float length = trackExpandPivot->localScale().z;
    trackExpandPivot->SetActive(false);
    trackShrinkPivot->SetActive(true);
    trackShrinkPivot->SetLocalScale(kDrawnIn.WithZ(-length));
    // At length 6 the pivot sits at z 6 with scale -6 and covers the same stretch back to 0.
    // Shrinking it then pulls the near end towards the far one.
    trackShrinkPivot->SetLocalPosition(kForward * length + pivotPositionOffset);
    TweenScale(trackShrinkPivot, kDrawnIn, 0.4f).OnComplete(this, [this] {
        trackShrinkPivot->SetActive(false);
        trackGroup->SetPosition(object().position());
    });
}

}  // namespace karn
