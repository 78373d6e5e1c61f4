/*
 * Raises the god's body at the tree, keeps it in step with the player's height and changes its
 * colour and eye. OnEnabled sets the unlit look and subscribes to the god's watch event, which
 * starts the emergence. Following works through stored fields: SetFollowPlayer works out the
 * offset, and LateTick moves the body by it. StopScenes clears the follow flag and cancels the
 * pending sound, but leaves running tweens alone.
 */
#include "game/story/god/god_tree_movement.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

constexpr Color kLightlessEye{0.83f, 0.16f, 0.42f, 1};
constexpr std::string_view kBodyColor = "_Color2";
constexpr float kFollowRate = 0.5f;  // of the gap, each second

}  // namespace

void GodTreeMovement::Describe(Fields& fields) {
    fields("renderer", renderer);
    fields("targetColor", targetColor);
    fields("god", god);
    fields("positioner", positioner);
    fields("godEye", godEye);
    fields("crystalMergeFx", crystalMergeFx);
    fields("crystalGlow", crystalGlow);
    fields("defaultEye", defaultEye);
    fields("rainbowEye", rainbowEye);
}

void GodTreeMovement::OnEnabled() {
    crystalMergeFx->object().SetActive(false);
    crystalGlow->object().SetActive(false);
    SetGodEyeMaterial(true);
    Listen(god->OnWatchStarted, &GodTreeMovement::OnWatchStarted);
}

void GodTreeMovement::OnWatchStarted() {
    // The colour waits 2 seconds and then takes 6, so it settles 2 seconds after the rise has
    // ended.
    TweenColor(renderer->material(), kBodyColor, targetColor, TreeGodAppearDur).Delay(2);
    TweenLocalPositionY(positioner, 0, TreeGodAppearDur);
    _entrySound = DelayedCall(2.5f, {this, [] { TheSound().PlayGodSound("god_entry_601"); }});
}

void GodTreeMovement::SetFollowPlayer(bool state, float offset, bool onlyWhileClimbing) {
    // Zero stands for "not measured yet"; later calls reuse the first gap. With him at 12 and her
    // at 4 the gap is 8, and an offset of -2 then keeps him 6 above her.
    if (startGap == 0) startGap = object().position().y - TheGirl().object().position().y;
    followPlayer = state;
    checkGodClimb = onlyWhileClimbing;
    followOffset = startGap + offset;
}

void GodTreeMovement::LateTick() {
    if (!followPlayer || (checkGodClimb && !god->climb())) return;
    const Vec3 here = object().position();
    const Vec3 goal = here.WithY(TheGirl().object().position().y + followOffset);
    // Closes a share of what remains, so he slows down as he gets near: a frame of 0.02 seconds
    // covers 1% of the gap.
    object().SetPosition(Lerp(here, goal, kFollowRate * Time().delta));
}

void GodTreeMovement::MoveGod(Vec3 posOffset, float dur) {
    TweenPosition(object(), object().position() + posOffset, dur);
}

void GodTreeMovement::SetEyeMergeParticles() {
    crystalMergeFx->object().SetActive(true);
    crystalMergeFx->Play();
}

void GodTreeMovement::SetEyeGlow(float animDur) {
    Object& glow = crystalGlow->object();
    // The present scale is read as the goal before the glow shrinks to zero; in the other order it
    // would grow to nothing.
    TweenScale(glow, glow.localScale(), animDur);
    glow.SetLocalScale(kZero);
    glow.SetActive(true);
    crystalGlow->Play();
}

void GodTreeMovement::SetGodEyeMaterial(bool isDefault) {
    godEye->SetMaterial(isDefault ? defaultEye : rainbowEye);
    // Comes after the swap, so that the tint lands on the default material; the rainbow eye keeps
    // its own colour.
    if (isDefault) godEye->material().SetColor(kLightlessEye);
}

void GodTreeMovement::SetGodColor(Color color, float dur) {
    TweenColor(renderer->material(), kBodyColor, color, dur);
}

void GodTreeMovement::ShowHealed() {
    positioner->SetLocalPosition(positioner->localPosition().WithY(0));
    renderer->material().SetColor(kBodyColor, kWhite);
    SetGodEyeMaterial(false);
    SetEyeGlow(0);
}

void GodTreeMovement::StopScenes() {
    followPlayer = false;
    _entrySound.Kill();
}

}  // namespace karn
