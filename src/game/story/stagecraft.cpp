/*
 * Implements the shared steps of scenes and dialogs on top of the player, camera and shake
 * singletons. Some steps only start something and return at once; those that return a Routine also
 * wait for it to finish. Framing calls end in the camera's SetPersp, and most effects are tweens
 * that go on after the call, so the scene must do its own waiting.
 */
#include "game/story/stagecraft.h"

#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/walks.h"

namespace karn {

namespace {

// Shared by the camera move and the wait for it, so that the two can't drift apart.
constexpr float kRestoreDur = 2;

}  // namespace

Animator& AnimatorOfFather(Object& father) {
    return *father.Child(0).Child(0).Get<Animator>();
}

void TakeControl() {
    TheGirl().SetEnabled(false);
    TheCamera().SetEnabled(false);
}

void GiveControl() {
    TheGirl().SetEnabled(true);
    TheCamera().SetEnabled(true);
}

void StartRestoringFraming() {
    TheCamera().RestoreLevelDefaultPersp(kRestoreDur);
}

Routine RestoreFraming() {
    StartRestoringFraming();
    co_await Seconds(kRestoreDur);
}

Routine GiveControlBack() {
    // Control comes last, so the player can't walk or turn the view while the camera is still
    // moving back.
    co_await RestoreFraming();
    GiveControl();
}

float StartWalkTo(const Object& mark) {
    const float dur = Utils::MovePlayerToObject(mark);
    TheGirl().PlayStepSoundForSeconds(dur);
    return dur;
}

// The Ref is taken by value, so the coroutine keeps its own copy while it is suspended.
Routine WalkPlayerTo(Ref<Object> mark) {
    co_await Seconds(StartWalkTo(*mark));
}

void FaceCameraDirection(Object& object) {
    const CameraDirection direction = StateMachine::Instance().cameraDirection;
    if (direction != CameraDirection::None) object.SetEuler(Utils::GetBGWorldRotation(direction));
}

// A weight of 1 looks along the first direction alone and 0.2 mostly along the second; above 1, as
// in IGCIntro, the view swings past the first, away from the second. A scene that needs a point in
// local space fills in BlendedPersp itself.
void FrameBetween(Vec3 first, Vec3 second, const Shot& shot) {
    TheCamera().SetPersp(BlendedPersp{.vecA = first,
                                      .vecB = second,
                                      .vecAWeight = shot.weight,
                                      .tiltAngle = shot.tilt,
                                      .pos = shot.at,
                                      .dur = shot.dur,
                                      .fov = shot.fov});
}

void FrameAlong(const Object& axes, const Shot& shot) {
    FrameBetween(axes.forward(), axes.right(), shot);
}

void OpenOnCloseUp(const Object& mark) {
    // The weight stays at its default of 1, so the right axis has no part in the view.
    FrameAlong(mark, {.tilt = 23, .at = mark.position(), .dur = 0.01f, .fov = 16});
}

void MoveViewTo(Vec3 at, float fov, float dur, Ease ease) {
    TheCamera().SetPersp(
        Persp{.fov = fov, .pos = at, .dur = dur, .easeType = ease, .usePos = true, .posInWorldSpace = true});
}

void StartRumble(float step, bool tremorNow) {
    CameraShake& shake = TheShake();
    // Clears what an earlier shake left behind before the new settings go in.
    shake.Reset();
    shake.SetMassShakeStep(step);
    shake.SetRandomTimeRange({0.2f, 0.5f}, tremorNow);
    shake.SetMassEnabled(true);
    // The first jolt is given here directly, so the ground moves at once whatever `tremorNow`
    // says.
    shake.MassShake({0.3f, 0.3f, 0}, 0.2f);
}

void SwellCrystal(float scale, float dur, Ease ease) {
    // The scale is a target and not a factor: going from 10 to 15 makes the crystal half as large
    // again. `ease` shapes only the growth; the turn to zero rotation keeps its own.
    TweenScale(TheGirl().arrowMove, Vec3::All(scale), dur).Ease(ease);
    TweenRotation(TheGirl().arrowMove, kZero, dur).Ease(Ease::InOutQuad);
}

void LetCrystalFloatOut() {
    // Detached first, because the move below is measured from the parent that the crystal has
    // afterwards.
    TheGirl().DetachArrowFromCrystal(1, 1);
    TweenLocalPosition(TheGirl().arrowMove, {0, 0, 2}, 1).Ease(Ease::InOutQuad);
}

void Spin(Object& object, float secondsPerQuarter) {
    // Each loop adds 90 degrees to where the last one ended, and the linear ease keeps the joins
    // from showing. With 2 s per quarter, a full turn takes 8 s.
    TweenLocalRotation(object, kUp * 90, secondsPerQuarter, RotateMode::LocalAxisAdd)
        .Ease(Ease::Linear)
        .Loops(-1, LoopType::Incremental);
}

float WholeSeconds(int fewest, int most) {
    // RandomInt leaves out its upper bound, hence the 1: for 2 and 4 it is asked for 2 to 5 and
    // gives 2, 3 or 4.
    return static_cast<float>(RandomInt(fewest, most + 1));
}

Ref<Object> FindNamedNear(const std::string& name, const Object& neighbour) {
    Ref<Object> found = FindInScene(name);
    // Reaches siblings that are switched off, which the scene search passes over. The result can
    // still be empty, so callers must check it.
    if (!found && neighbour.parent()) found = neighbour.parent()->FindChild(name);
    if (!found) LogError("Can't find: {}", name);
    return found;
}

std::vector<Ref<Material>> MaterialsOf(const std::vector<Ref<Renderer>>& renderers) {
    std::vector<Ref<Material>> all;
    for (const Ref<Renderer>& renderer : renderers) {
        // Kept in the order of the renderers; a material that appears twice is listed twice.
        for (const Ref<Material>& material : renderer->materials()) all.push_back(material);
    }
    return all;
}

void FadeMaterials(Renderer& renderer, float alpha, float dur) {
    // The target takes its red, green and blue from the colour at the moment of the call.
    for (const Ref<Material>& material : renderer.materials())
        TweenColor(*material, material->color().WithAlpha(alpha), dur);
}

}  // namespace karn
