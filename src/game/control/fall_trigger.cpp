/*
 * Plays the scripted fall that ends a chapter. OnStarted looks up the hand, the paper screen and
 * the rock; OnVolumeStay watches until the last paper is found and its screen closed, then starts
 * FallingAction once. That routine runs shadow, sound, shake and rock on a fixed timetable of
 * about 6 seconds and finishes in ToNext.
 */
#include "game/control/fall_trigger.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/projector.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/camera_shake.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/player_contact.h"
#include "game/core/level/level_manager.h"
#include "game/core/look/animated_texture.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/ui_manager.h"

namespace karn {

void FallTrigger::OnStarted() {
    const Ref<Object> hand = FindInScene("PrinceHand");
    _princeShadow = hand->Get<AnimatedTexture>();
    _PrinceShadowProjector = hand->Get<Projector>();
    _PrinceShadowProjector->fieldOfView = 100;
    _princeShadow->Reset();
    _paper = UIManager::Instance().collectableScreen->GetScreens().at(0);
    _rock = FindInScene("FallingRock");
}

// Checked for as long as she stays, since the screen may be closed while she is already standing
// inside.
void FallTrigger::OnVolumeStay(Collider& col) {
    if (!IsPlayer(col) || _fallStarted || !_paper) return;
    const bool albumOpen = _paper->activeInScene();
    // Asks for the child's own flag, because the closed screen above it makes it inactive in the
    // scene anyway.
    const bool lastPaperFound =
        _paper->childCount() > 0 && _paper->Child(_paper->childCount() - 1).activeByItself();
    if (albumOpen || !lastPaperFound) return;
    _fallStarted = true;
    StartRoutine(FallingAction());
}

void FallTrigger::OnDestroyed() {
    // Ends a shake that the routine did not get to switch off, and allows for the shaker being
    // gone already.
    if (const Ref<CameraShake> shake = CameraShake::InstanceOrNone()) shake->SetEnabled(false);
}

Routine FallTrigger::FallingAction() {
    CameraShake& shake = CameraShake::Instance();
    co_await Seconds(0.3f);

    _princeShadow->StartAnimation();
    SoundManager::Instance().PlayGodSound("handshadow_move");
    SoundManager::Instance().PlayStorySound("rocks_earthquake");
    co_await Seconds(0.8f);

    shake.MassShake({0.4f, 0.3f, 0}, 0.1f);
    co_await Seconds(3.6f);

    TweenFieldOfView(*_PrinceShadowProjector, 130, 0.8f);
    co_await Seconds(0.2f);

    // The rock appears 4.9 seconds in and ToNext follows 1.15 seconds later, so its 2.5 second
    // fall is cut short by the chapter change.
    SetFallingRock(true);
    co_await Seconds(0.3f);

    shake.FadeOut();
    co_await Seconds(0.85f);

    shake.SetEnabled(false);
    ToNext();
}

void FallTrigger::SetFallingRock(bool enabled) {
    if (enabled) {
        _rock->SetPosition(GameCamera::Instance().perspCamera->object().position() + Vec3{0, 33, 1});
        TweenPositionY(_rock, -30, 2.5f).Ease(Ease::Linear);
        TweenLocalRotation(_rock, {0, 0, -40}, 5);
    }
    _rock->Get<SpriteRenderer>()->Switch(enabled);
}

void FallTrigger::ToNext() {
    LevelManager::Instance().LoadNextChapter(5, 3);
    SetFallingRock(false);
}

}  // namespace karn
