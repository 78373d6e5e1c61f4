/*
 * Plays the scene in which the girl's crystal flies to the holder, merges there and comes back to
 * her hand as a light. TriggerRoutine sets the pace with timed waits, while Merge runs on its own
 * when the flight tween completes. TakeCrystal then hands the crystal over in the middle of the
 * pick-up clip. The spinning group and the flickering lights run from the moment the scene is
 * enabled, and the lights are put out near the end.
 */
#include "game/story/scenes/igc_crystal_pick_up.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/walks.h"
#include "game/machines/camera_driven_machine.h"
#include "game/story/stagecraft.h"

namespace karn {

void IGCCrystalPickUp::Describe(Fields& fields) {
    fields("_mesh", _mesh);
    fields("_crystalBefore", _crystalBefore);
    fields("_crystalHolder", _crystalHolder);
    fields("_crystalGroup", _crystalGroup);
    fields("_godLights", _godLights);
    fields("crystalGlow", crystalGlow);
    fields("crystalMergeFx", crystalMergeFx);
}

void IGCCrystalPickUp::OnEnabled() {
    // Ends an earlier spin, so that enabling the scene again does not add a second one.
    KillTweens(_crystalGroup);
    Spin(*_crystalGroup, 0.4f);
    crystalGlow->SetActive(false);
    for (const Ref<Light>& light : _godLights) GodLightAnim(light, true);
}

void IGCCrystalPickUp::OnVolumeEntered(Collider& col) {
    // TakeCrystal sets this light, so the scene cannot start again while she keeps it.
    if (!TheGirl().hasLight()) IGCBaseTrigger::OnVolumeEntered(col);
}

Routine IGCCrystalPickUp::TriggerRoutine() {
    const Ref<Object> crystal = TheGirl().arrowMove;
    // The view is stored before the close-up replaces it; the later pull-back is built from these
    // two values.
    const Vec3 levelView = TheCamera().GetPerspForward();
    const Vec3 levelFocus = TheCamera().GetPerspPos();
    TheGirl().OnCompleteMove(false);
    TheGirl().SetEnabled(false);
    TheGirl().SetArrowEnabled(false, false);
    TheGirl().SetArrowTrailSuspended(true);
    TheGirl().SetArrowIdle(false, true);
    co_await NextFrame();

    // Her crystal darts off into the holder.
    TweenPosition(crystal, _crystalBefore->object().position(), 1)
        .Ease(Ease::InQuad)
        .OnComplete(this, &IGCCrystalPickUp::Merge);
    Utils::RotatePlayerToObject(object(), 0.2f);
    const float surprise = TheGirl().CallSurpriseAnim();
    co_await Seconds(0.3f);
    TheGirl().PlayExpression(PlayerExpression::Scared, {.stopPlayer = true, .postEnablePlayer = false});
    co_await Seconds(0.3f);
    TheSound().PlayStorySound(object().Get<AudioSource>(), "crystal_pickup");
    co_await Seconds(surprise);

    // She goes after it, and takes it.
    crystal->SetParent(nullptr);
    TheGirl().DisableAllCustomAnims();
    const float walk = StartWalkTo(object());
    // The camera takes at least 2 s even when the walk is shorter, but the routine waits for the
    // walk alone.
    FrameAlong(object(), {.weight = 0.3f,
                          .tilt = 20,
                          .at = object().position() + kUp * 2,
                          .dur = std::max(walk, 2.0f),
                          .fov = 12});
    co_await Seconds(walk);
    // The waits from here to the float-out add up to pickUp: 0.5 + 2 + (pickUp / 2 - 0.5) +
    // (pickUp / 2 - 3.65) + 1.65. For 8 s they are 0.5, 2, 3.5, 0.35 and 1.65. The fourth is above
    // zero only if pickUp exceeds 7.3 s, and a change to one wait has to be balanced in another.
    const float pickUp = TheGirl().IGCPickUpAnim();
    co_await Seconds(0.5f);
    TakeCrystal();
    co_await Seconds(2);

    // Its light wakes the machines.
    TheCamera().SetPersp(Persp{.fov = 28,
                               .pos = levelFocus + kUp * 2,
                               .fwd = levelView,
                               .dur = 4,
                               .usePos = true,
                               .posInWorldSpace = true});
    co_await Seconds(pickUp * 0.5f - 0.5f);
    // Only direct children of the level top are looked at, and machines marked enableByPlayer are
    // left as they are.
    for (const Ref<Object>& child : LevelManager::Instance().CurLevelTop()->children()) {
        const Ref<CameraDrivenMachine> machine = child->Get<CameraDrivenMachine>();
        if (machine && !machine->enableByPlayer) machine->SetEnabled(true, {});
    }
    co_await Seconds(pickUp * 0.5f - 3.65f);
    TheGirl().SetArrowPSEnabled(false);
    co_await Seconds(1.65f);

    LetCrystalFloatOut();
    TheGirl().SetArrowIdle(true, true);
    TheCamera().SetMagicMode(false, true);
    PutOutGodLights();
    co_await RestoreFraming();

    // Enabling the crystal ends its tweens, so these come after.
    TheGirl().SetArrowEnabled(true, false);
    TweenScale(crystal, kOne, 1).Ease(Ease::InOutQuad);
    TweenLocalRotation(crystal, kZero, 1).Ease(Ease::InOutQuad);
    TheGirl().SetArrowTrailSuspended(false);
    GiveControl();
}

void IGCCrystalPickUp::Merge() {
    crystalGlow->SetActive(true);
    TweenScale(crystalGlow, crystalGlow->localScale() * 3, 0.25f);
    // The swap waits for the fade to finish, so the merged mesh appears once the old crystal has
    // turned clear.
    TweenColor(_crystalBefore->material(), kClearWhite, 0.3f).OnComplete(this, [this] {
        _crystalBefore->object().SetActive(false);
        _mesh->SetActive(true);
    });
    crystalMergeFx->Play();
}

void IGCCrystalPickUp::TakeCrystal() {
    Object& crystal = *TheGirl().arrowMove;
    // The parent comes first, because the zero position and rotation below are measured from the
    // joint.
    crystal.SetParent(TheGirl().lightJoint);
    crystal.SetLocalScale(kOne);
    TheGirl().SetArrowPSEnabled(true);
    TweenLocalRotation(crystal, kZero, 1).Ease(Ease::InOutQuad);
    TweenLocalPosition(crystal, kZero, 1).Ease(Ease::InOutQuad);
    _mesh->SetActive(false);
    TheGirl().SetHasLight(true);
    TheCamera().SetMagicMode(true, true);

    TheSound().PlayStorySound("crystal_holder_fall");
    TweenLocalPositionY(_crystalHolder, -1.5f, 0.5f).Ease(Ease::InQuad);
    // The glow is switched off only after it has shrunk, or the shrinking would not be seen.
    TweenScale(crystalGlow, kZero, 0.25f).OnComplete(this, [this] { crystalGlow->SetActive(false); });
}

void IGCCrystalPickUp::GodLightAnim(Ref<Light> light, bool loop) {
    // Levels and times are drawn anew for each round, so the lights do not flicker in step. A
    // round dims slowly, brightens within 1 s, and then calls this method again if it is to loop.
    const Color high = kWhite.WithAlpha(RandomFloat(0.7f, 0.95f));
    const Color low = kWhite.WithAlpha(RandomFloat(0, 0.4f));
    const float dimming = WholeSeconds(4, 5);
    const float delay = WholeSeconds(0, 2);
    NewSequence(light)
        .Append(TweenColor(*light, low, dimming).Delay(delay))
        .Append(TweenColor(*light, high, 1))
        .OnComplete(this, [this, light, loop] {
            if (loop) GodLightAnim(light, true);
        });
}

void IGCCrystalPickUp::PutOutGodLights() {
    for (const Ref<Light>& light : _godLights) {
        // The flicker has to end first, or it would go on changing the same colour as this fade.
        KillTweens(light);
        TweenColor(*light, kClearWhite, 2).OnComplete(this, [light] { light->object().SetActive(false); });
    }
}

}  // namespace karn
