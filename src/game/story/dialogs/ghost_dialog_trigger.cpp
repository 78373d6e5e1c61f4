/*
 * Stages a talk with a ghost on top of the base dialog's routines. PreShow walks her up, moves the
 * camera and brings the ghost in; Show and NextLine then feed the lines to the shared
 * GhostDialogWindow, with _curId as the place in the list. Close hides the bubble and the ghost
 * and calls Conclude, which hands over to a story scene's action or to TriggerLevel. The data
 * class at the end reads the exit's name and checks the pictures.
 */
#include "game/story/dialogs/ghost_dialog_trigger.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"
#include "game/story/dialogs/ghost_dialog_window.h"
#include "game/story/ghosts/statue_ghost.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

// Degrees by which the close-up looks down.
constexpr float kCloseUpTilt = 20;

}  // namespace

void GhostDialogTrigger::Describe(Fields& fields) {
    BaseDialogTrigger::Describe(fields);
    fields("zoomFOV", zoomFOV);
    fields("moveExit", moveExit);
    fields("moveExitName", moveExitName);
    fields("lines", lines);
    fields("cameraZoomToRight", cameraZoomToRight);
    fields("ignoreIGCPos", ignoreIGCPos);
    fields("_2DGhost", _2DGhost);
    fields("_3DGhostRenderer", _3DGhostRenderer);
    fields("_2DGhostScale", _2DGhostScale);
    fields("_2DGhostRaiseDist", _2DGhostRaiseDist);
}

void GhostDialogTrigger::Init() {
    BaseDialogTrigger::Init();
    // The base close then leaves the girl disabled, so she does not walk off while the exit rises
    // or the chapter changes.
    _resetPlayer = false;
    if (moveExitName.empty()) return;
    // The search starts at this object's parent, so an object with an exit name must have one. If
    // nothing is found, moveExit keeps the value it had.
    if (const Ref<Object> found = Utils::FindObject(moveExitName, *object().parent())) {
        moveExit = found;
        // The resting place is stored here because MoveExitRoutine later moves the exit below it
        // and raises it back to this point.
        _moveExitPos = found->position();
        found->SetActive(false);
    }
}

void GhostDialogTrigger::OnVolumeEntered(Collider& col) {
    // Show reads lines.at(0), which would throw on an empty list, so a dialog without lines never
    // takes control.
    if (!lines.empty()) BaseDialogTrigger::OnVolumeEntered(col);
}

Routine GhostDialogTrigger::PreShow() {
    const float walk = StartWalkTo(object());
    if (_3DGhostRenderer) {
        TheGirl().SetArrowEnabled(false, true);
        TheGirl().arrowMove->SetParent(nullptr);
        // The crystal arrives before she does: on a walk of 2 seconds it flies for 1.6.
        TweenPosition(TheGirl().arrowMove, _3DGhostRenderer->object().position(), walk * 0.8f);
    }
    co_await Seconds(walk);

    TheGirl().EnableAnimAttr("GhostTalk");
    CameraZoomIn();
    co_await Seconds(_zoomDur);

    const float birth = Set2DGhostEnabled(true);
    // With a birth clip of 1 second this waits 0.9 + 1.2 = 2.1 seconds, so the ghost has fully
    // appeared before the first bubble.
    co_await Seconds(_zoomDur + 1.2f * birth);
}

Vec3 GhostDialogTrigger::CameraZoomIn() {
    const Vec3 girl = TheGirl().object().position();
    const float halfHeight = object().Get<BoxCollider>()->bounds().extents.y;
    // The midpoint of the two, raised by half the height of the box. For a girl at the origin, an
    // object at (4, 0, 0) and a half height of 1, it is (2, 1, 0).
    const Vec3 between = Lerp(girl, object().position(), 0.5f) + kUp * halfHeight;
    const float sense = cameraZoomToRight ? 1.0f : -1.0f;
    const Vec3 along = Normalized((object().position() - girl).WithY(0)) * sense;
    // In that example `along` is (1, 0, 0) and `across` (0, 0, 1). With cameraZoomToRight false
    // both change sign, and the camera looks from the opposite side.
    const Vec3 across = Cross(along, kUp);

    if (_igcTriggerAction && _igcTiltAngle > 0) {
        FrameBetween(along, -across,
                     {.weight = 1 - _igcCenterWeight,
                      .tilt = _igcTiltAngle,
                      .at = ignoreIGCPos ? between : girl,
                      .dur = _zoomDur,
                      .fov = _igcFOV});
        return across;
    }

    // The tilt is applied first, then the swing about the vertical. In the example, 20 and 30
    // degrees turn (0, 0, 1) into about (0.47, -0.34, 0.81): downward, and turned toward the
    // object. As `along` and the swing both change sign with `sense`, the same holds from the
    // other side.
    const Vec3 view = Quat::AngleAxis(_yOff * sense, kUp) * (Quat::AngleAxis(kCloseUpTilt, along) * across);
    TheCamera().SetPersp(Persp{.fov = zoomFOV,
                               .pos = between,
                               .fwd = view,
                               .dur = _zoomDur,
                               .usePos = true,
                               .posInWorldSpace = true});
    return view;
}

float GhostDialogTrigger::Set2DGhostEnabled(bool enabled) {
    StatueGhost& ghost = *_2DGhost->Get<StatueGhost>();
    if (!enabled) {
        // Ends the float of Start2DGhostFloat, which loops without end.
        KillTweens(_2DGhost);
        ghost.SetEnabled(false);
        TheSound().PlayPlayerSound("ghost_disappear");
        return ghost.GetAnimDuration("ghost_end");
    }

    Face2DGhostToCamera();
    ghost.SetEnabled(true);
    TheSound().PlayPlayerSound("ghost_appear");
    if (_2DGhostRaiseDist > 0) TweenLocalPositionY(_2DGhost, _2DGhostRaiseDist, _ghostBlendDur * 0.5f);
    return ghost.GetAnimDuration("ghost_birth");
}

void GhostDialogTrigger::Face2DGhostToCamera() {
    // A ghost is drawn for a girl who stands to its left.
    const bool asDrawn = StandsLeftOf(TheGirl().object().position(), _2DGhost->position());
    // A negative x scale mirrors the picture, so that the ghost faces her from either side.
    _2DGhost->SetLocalScale(Vec3{asDrawn ? 1.0f : -1.0f, 1, 1} * _2DGhostScale);

    const Vec3 ahead = Normalized(TheCamera().GetPerspForward().WithY(0));
    _2DGhost->SetRotation(Quat::Look(TheCamera().CurCamera().object().forward().WithY(0)));
    if (_3DGhostRenderer) {
        const Vec3 statue = _3DGhostRenderer->bounds().extents;
        // Brings the ghost toward the camera, clear of the statue's body: extents of 0.5 and 0.8
        // in x and z give a step of 0.8.
        _2DGhost->SetPosition(_2DGhost->position() - ahead * std::max(statue.x, statue.z));
    }
}

void GhostDialogTrigger::Start2DGhostFloat(float dur) {
    // A statue 4 units high gives a float of 0.4.
    const float amplitude = _3DGhostRenderer ? 0.1f * _3DGhostRenderer->bounds().size().y : 0.2f;
    TweenLocalPositionY(_2DGhost, _2DGhost->localPosition().y + amplitude, dur)
        .Ease(Ease::InOutQuad)
        .Loops(-1, LoopType::Yoyo);
}

float GhostDialogTrigger::Show() {
    // A story scene keeps the camera, so the base close must not restore its old state.
    if (_igcTriggerAction) _resetCamera = false;
    return GhostDialogWindow::Instance().Show(lines.at(_curId), _curId == 0, _2DGhost);
}

void GhostDialogTrigger::NextLine() {
    if (_curId + 1 == lines.size()) {
        DoClose();
        _curId = 0;
    } else {
        GhostDialogWindow::Instance().Show(lines.at(++_curId), false, _2DGhost);
    }
}

// Returning 0 lets the base close go on at once, while the bubble is still shrinking. Conclude has
// already been called by then, so what it starts has to do its own waiting.
float GhostDialogTrigger::Close() {
    GhostDialogWindow::Instance().Close(false);
    Set2DGhostEnabled(false);
    TheGirl().DetachArrowFromCrystal(0, 1);
    Conclude();
    return 0;
}

void GhostDialogTrigger::Conclude() {
    if (_igcTriggerAction) {
        _igcTriggerAction();
    } else {
        TriggerLevel();
    }
}

void GhostDialogTrigger::TriggerLevel() {
    StartRoutine(moveExit ? MoveExitRoutine() : ToNextChapter());
}

Routine GhostDialogTrigger::MoveExitRoutine() {
    // Gives the bubble and the ghost time to go, 1.8 seconds by default.
    co_await Seconds(_zoomDur + _ghostBlendDur);
    moveExit->SetPosition(_moveExitPos - kUp * _moveExitOff);
    moveExit->SetActive(true);
    TweenPosition(moveExit, _moveExitPos, _moveExitDur).OnComplete(this, [this] {
        // An exit ignores whoever enters it on its way, and she cannot step out and in again.
        const Ref<Collider> volume = moveExit->Get<Collider>();
        volume->Switch(false);
        volume->Switch(true);
    });
}

Routine GhostDialogTrigger::ToNextChapter() {
    // When a story scene has taken over and calls TriggerLevel itself, the chapter changes without
    // this pause.
    co_await Seconds(_igcTriggerAction ? 0 : _zoomDur + _ghostBlendDur);
    LevelManager::Instance().FadeOutAndLoadNextChapter();
}

void GhostDialogData::DescribeSettings(Fields& fields) {
    fields("triggerOnce", triggerOnce);
    fields("lines", lines);
    fields("moveExitName", moveExitName);
}

void GhostDialogData::GetData(Object& go) {
    ObjectData::GetData(go);
    if (const Ref<Object> exit = go.Get<GhostDialogTrigger>()->moveExit) moveExitName = exit->name;

    const GhostDialogWindow& window = *FindInScene("GhostDialogWindow")->Get<GhostDialogWindow>();
    for (const DialogLine& line : lines) {
        // The loop goes on after a missing picture, so one pass logs them all; a single one is
        // enough to clear _status.
        if (window.imageExists(line.imageName)) continue;
        _status = false;
        LogError("Image not found: {} - {}", go.name, line.imageName);
    }
}

}  // namespace karn
