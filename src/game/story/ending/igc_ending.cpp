/*
 * Plays the ending as one coroutine with four stages: the god's hand, the ride through the
 * credits, the arrival and the reunion. TriggerRoutine works out the end of the ride once and
 * passes it on, so the later stages aim at the same place. Who carries whom changes on the way: a
 * constraint ties the girl to the hand, then the rig carries her, and from then on she carries the
 * rig with its camera. Most steps start tweens and then wait for a matching time, so durations and
 * waits must be changed together.
 */
#include "game/story/ending/igc_ending.h"

#include <cmath>

#include "engine/animation/position_constraint.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/utils/walks.h"
#include "game/machines/lifts/elevator_mine_top_fx.h"
#include "game/story/ending/game_camera_anim.h"
#include "game/story/god/god_tree_movement.h"
#include "game/story/stagecraft.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/ui_manager.h"

namespace karn {

namespace {

constexpr float kFirstMusicDur = 10.7f;
constexpr float kUntilThePlatform = 7.7f;  // into that music
constexpr float kSwingOutDur = 11;
constexpr float kDawnDur = 4;

GameCameraAnim& TheRig() {
    return GameCameraAnim::Instance();
}

/// Dims a colour of the platform, and then lets it settle.
void DimThenSettle(Material& material, std::string_view property, Color color, float dur, float delay) {
    NewSequence(material)
        .Append(TweenColor(material, property, color * 0.8f, dur).Delay(delay))
        .Append(TweenColor(material, property, color, dur));
}

}  // namespace

void IGCEnding::Describe(Fields& fields) {
    fields("creditCameraFOV", creditCameraFOV);
    fields("prehugCameraFOV", prehugCameraFOV);
    fields("hugCameraFOV", hugCameraFOV);
    fields("playerRunDist", playerRunDist);
    fields("_elevator", _elevator);
    fields("_elevatorMesh", _elevatorMesh);
    fields("_elevatorRenderers", _elevatorRenderers);
    fields("_elevatorTop", _elevatorTop);
    fields("_father", _father);
    fields("_fatherPS", _fatherPS);
    fields("_bg", _bg);
    fields("_bgTileHeight", _bgTileHeight);
    fields("_post_credit_dur", _post_credit_dur);
    fields("_playerPosOffset", _playerPosOffset);
    fields("_playerRotOffset", _playerRotOffset);
    fields("_speed", _speed);
}

void IGCEnding::OnEnabled() {
    Listen(LevelManager::levelInitCompleted, &StoryScene::DoTrigger);
    Listen(LevelManager::preLevelFadeInEvent, &IGCEnding::Reset);
}

void IGCEnding::OnStarted() {
    for (const Ref<Object>& child : _bg->children()) {
        const std::string name = ToLower(child->name);
        // "tile" is tested first, so a child named "Bottom_Tile" counts as a tile and not as the
        // end of the shaft. Children with neither word stay visible.
        if (Contains(name, "tile")) {
            _bgTiles.push_back(child);
        } else if (Contains(name, "bottom")) {
            _bgBottomTile = child;
        } else {
            continue;
        }
        child->SetActive(false);
    }
    for (const Ref<Object>& prop : {_bg, _father, _fatherPS, _elevator, _elevatorMesh})
        prop->SetActive(false);
}

void IGCEnding::Tick() {
    if (_fix_orient) TheGirl().object().SetEuler(_player_fix_orient);
    if (_fix_orient_elevator) _elevatorMesh->SetEuler(kZero);
}

void IGCEnding::Reset() {
    // The routine stops first, so that it starts no further tweens, and the tweens end before the
    // rig goes home, or they would pull it away again. The field of view is tweened on the camera
    // itself and not on its object, hence the separate call.
    _routine.Stop();
    _fix_orient = false;
    _fix_orient_elevator = false;
    KillTweens(TheRig().camera);
    KillTweens(TheRig().object());
    KillTweens(TheCamera().CurCamera());
    TheRig().Reset2();
}

Routine IGCEnding::TriggerRoutine() {
    TakeControl();
    UIManager::Instance().creditScreen->Reset();
    _father->SetActive(false);
    co_await InTheGodsHand();

    const float creditsDur = UIManager::Instance().creditScreen->duration() + 6;
    // Measured only now, because the stage in the hand has moved her. With credits of 60 seconds
    // and the default values, creditsDur is 66 and the top lies (66 + 10) * 50 = 3800 units above
    // her.
    const Vec3 top = TheGirl().object().position() + kUp * ((creditsDur + _post_credit_dur) * _speed);
    const Vec3 hugPoint = top - kForward * playerRunDist;
    _father->SetPosition(hugPoint);
    _father->SetRotation(TheGirl().object().rotation());
    co_await RideThroughCredits(top, creditsDur);
    co_await Arrive(top);
    co_await Reunion(hugPoint);

    // The next play starts from the beginning.
    UIManager::Instance().LoadStartMenuFade();
    LevelManager::Instance().ResetCurLevelData();
    ProgressManager::Instance().ResetLastLevelPlayed();
}

Routine IGCEnding::InTheGodsHand() {
    const Ref<Object> girl = TheGirl().object();
    if (const Ref<GodTreeMovement> body = TheGod().object().Get<GodTreeMovement>()) body->ShowHealed();
    const Ref<PositionConstraint> hold = girl->Add<PositionConstraint>();
    // Equal weights hold her midway between the two joints of the hand.
    hold->sources = {{TheGod().rightHandJoint, 0.5f}, {TheGod().rightFingerJoint, 0.5f}};
    hold->offset = _playerPosOffset;
    girl->SetEuler(_playerRotOffset);
    TheRig().AttachCamera();
    const float clip = TheGirl().IGCEndingAnim();
    TheGod().SetIgcEnding(true);
    TheRig().SetIgcEnding(true);
    TheSound().StopMusic(0.1f);
    co_await Seconds(0.5f);
    TheSound().PlayMusicClip("IGC_ending_part1", {.oneShot = true});
    co_await Seconds(kUntilThePlatform);

    // A platform forms under her.
    hold->offset.y += 0.4f;
    // The half unit is set in the space of her rig, and only then does the platform move under the
    // root joint.
    _elevatorMesh->SetParent(TheGirl().rig);
    _elevatorMesh->SetLocalPosition({0, -0.5f, 0});
    _elevatorMesh->SetParent(TheGirl().rootJoint);
    _elevatorMesh->SetEuler(kZero);
    _elevatorMesh->SetActive(true);
    _fix_orient_elevator = true;
    TheGirl().SetPlayerColor(0, {0.49f, 0.43f, 0.43f}, 0, 0, 0);
    TheGirl().DisableAnimAttr("IGC_Ending");
    co_await Seconds(kFirstMusicDur - kUntilThePlatform);

    // He lets go, and the rig carries her.
    TweenLocalPositionY(TheGod().object(), TheGod().object().localPosition().y - 5, 10);
    _elevatorTop->DoMove();
    // The constraint has to let go before the rig takes her, or it would still tie her to the
    // hand. Her parent is noted so that she can return to it after the flight.
    hold->Switch(false);
    const Ref<Object> home = girl->parent();
    TheRig().AttachObject(*girl);
    TheRig().AttachObject(*_elevatorMesh);
    _player_fix_orient = girl->euler();
    _fix_orient = true;
    // The waits add up to 0.5 + 7.7 + 3 + (clip - 10.7), so this stage lasts half a second longer
    // than the clip. The clip has to be longer than 10.7 seconds for this wait to count.
    co_await Seconds(clip - kFirstMusicDur);

    // From here on she carries the rig.
    _fix_orient = false;
    _fix_orient_elevator = false;
    // She must leave the rig before it is hung on her, or each would be the other's parent.
    girl->SetParent(home);
    TheGirl().AttachObject(TheRig().object());
    TheGirl().AttachObject(*_elevatorMesh);
}

Routine IGCEnding::RideThroughCredits(Vec3 top, float creditsDur) {
    const float rise = creditsDur * _speed;
    TweenPosition(TheGirl().object(), TheGirl().object().position() + kUp * rise, creditsDur)
        .Ease(Ease::Linear);
    TheGirl().CallIdleAnim();
    _bg->SetPosition(top);
    // Covers the credits' part of the climb: 66 seconds at 50 units a second make 3300 units.
    ExtendBG(rise);
    _bg->SetActive(true);

    TweenRotation(TheRig().camera, {0, 90, 0}, kSwingOutDur).Ease(Ease::InOutQuad);
    TweenLocalPosition(TheRig().object(), TheRig().object().localPosition() + Vec3{10, 5, 10}, kSwingOutDur)
        .Ease(Ease::InOutQuad);
    // Widened on a narrow screen, as the levels' views are, or the swing leaves her disc at the edge.
    TweenFieldOfView(TheCamera().CurCamera(), creditCameraFOV * TheCamera().fov_scaler(), kSwingOutDur)
        .Ease(Ease::InOutQuad);
    co_await Seconds(kSwingOutDur);

    OnShowCreditBg.Raise();
    TheSound().PlayMusicClip("IGC_ending_part2", {.oneShot = true});
    UIManager::Instance().LoadCreditScreenInst(false, true, false);
    UIManager::Instance().creditScreen->endingCreditStarted = true;
    // The swing of 11 seconds is part of the ride, so only the rest is waited for, 55 of 66
    // seconds. The ride has to last longer than the swing.
    co_await Seconds(creditsDur - kSwingOutDur);
}

Routine IGCEnding::Arrive(Vec3 top) {
    const Ref<Object> girl = TheGirl().object();
    // The ride's tween must not write her position alongside the new one. The new one starts
    // wherever she is and ends exactly at `top`, so small errors in the waits do not add up.
    KillTweens(girl);
    TweenPosition(girl, top, _post_credit_dur).OnComplete(this, [this] {
        ShakeCamera();
        _elevatorTop->DoStop();
    });
    _fatherPS->SetPosition(girl->position() + Vec3{-3, -20, -10});
    _fatherPS->SetActive(true);
    _fatherPS->Get<ParticleSystem>()->Play();
    co_await Seconds(kDawnDur);

    // Daylight.
    MoveLens({7, -3, -5}, prehugCameraFOV, kDawnDur);
    TweenLocalRotation(TheRig().camera, TheRig().camera->localEuler().WithX(0), kDawnDur)
        .Ease(Ease::InOutQuad);
    SetElevatorColor(kDawnDur, 0);
    TheGirl().SetPlayerColor(0, kBlack, 5, kDawnDur, 0);
    // With the 4 seconds already waited, the stage lasts `_post_credit_dur` + 1.5, so she has
    // stood still for a second and a half before the reunion begins.
    co_await Seconds(_post_credit_dur - kDawnDur + 1.5f);
}

Routine IGCEnding::Reunion(Vec3 hugPoint) {
    _father->SetActive(true);
    AnimatorOfFather(*_father).SetInteger("IGC_Ending_Hug", 1);
    // The platform has been attached to her since the flight and would walk along with her, so it
    // passes to the level first.
    _elevatorMesh->SetParent(LevelManager::Instance().CurLevelTop());
    const float walk = Utils::MovePlayerToPosition(hugPoint);
    TheGirl().PlayStepSoundForSeconds(walk);
    MoveLens({-3, -0.6f, 0}, hugCameraFOV, walk);
    co_await Seconds(walk);

    AnimatorOfFather(*_father).SetInteger("IGC_Ending_Hug", 2);
    co_await Seconds(TheGirl().IGCEndingHugAnim() + 5);
}

// The offset adds to where the lens is now, so moves build on each other: {7, -3, -5} and then
// {-3, -0.6, 0} shift it by {4, -3.6, -5} in all. An earlier move must have ended before the next
// begins.
void IGCEnding::MoveLens(Vec3 offset, float fov, float dur) {
    Camera& lens = TheCamera().CurCamera();
    TweenLocalPosition(lens.object(), lens.object().localPosition() + offset, dur).Ease(Ease::InOutQuad);
    TweenFieldOfView(lens, fov, dur).Ease(Ease::InOutQuad);
}

void IGCEnding::ExtendBG(float extendDist) {
    // Rounded up, so that the tiles cover at least the distance: 3300 units at a height of 24 and
    // a scale of 1 need 137.5, hence 138. The scale counts here but not in the tiles' positions,
    // which are local.
    const int count = static_cast<int>(std::ceil(extendDist / _bgTileHeight / _bg->localScale().y));
    for (int i = 0; i < count; ++i) {
        Object& pattern = *_bgTiles.at(0);
        // The first tile serves only as a pattern and stays hidden itself; copies fill each place
        // but the last, which goes to the bottom piece.
        Object& tile = i == count - 1 ? *_bgBottomTile : Instantiate(pattern, _bg);
        tile.SetLocalPosition(pattern.localPosition().WithY(-_bgTileHeight * static_cast<float>(i)));
        tile.SetActive(true);
    }
}

void IGCEnding::ShakeCamera() {
    ShakePosition(TheRig().object(), 0.3f, {.strength = {0.2f, 0.05f, 0}, .vibrato = 40, .randomness = 5});
}

void IGCEnding::SetElevatorColor(float dur, float delay) {
    for (const Ref<Renderer>& renderer : _elevatorRenderers) {
        Material& material = renderer->material();
        DimThenSettle(material, "_Color", {0.17f, 0.16f, 0.15f}, dur, delay);
        DimThenSettle(material, "_Color3", {0.16f, 0.15f, 0.14f}, dur, delay);
        // Starts at 0.7 and runs for 1.3 times `dur`, so it ends together with the two-step tweens
        // above: with 4 seconds, 2.8 + 5.2 = 8.
        TweenColor(material, "_Color2", {0.86f, 0.76f, 0.56f}, 1.3f * dur).Delay(0.7f * dur + delay);
    }
}

void EndingBgMesh::Describe(Fields& fields) {
    fields("igcEnding", igcEnding);
}

// The ending raises the event when its camera has swung out, 11 seconds into the ride.
void EndingBgMesh::Show() {
    FadeMaterials(*object().Get<Renderer>(), 1, 7);
}

}  // namespace karn
