// The steps that dialogs and story scenes are written with. A scene that takes over reads:
//
//   TakeControl();
//   co_await WalkPlayerTo(mark);
//   FrameAlong(subject, {.weight = 0.3f, .tilt = 23, .at = subject.position(), .dur = 2, .fov = 15});
//   ...
//   co_await GiveControlBack();
#pragma once

#include <string>
#include <vector>

#include "game/control/camera/camera_shake.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/sound/sound_manager.h"
#include "game/story/god/god_shadow.h"

namespace karn {

class Material;
class Renderer;

// ---- The company

inline CharPlayer& TheGirl() {
    return CharPlayer::Instance();
}
inline GodShadow& TheGod() {
    return GodShadow::Instance();
}
inline GameCamera& TheCamera() {
    return GameCamera::Instance();
}
inline CameraShake& TheShake() {
    return CameraShake::Instance();
}
inline SoundManager& TheSound() {
    return SoundManager::Instance();
}
/// Every figure of her father carries its animator on its first child's first child.
Animator& AnimatorOfFather(Object& father);

// ---- Control: her walking and the turning of the camera

void TakeControl();
void GiveControl();
/// Eases the camera back to the level's own framing, without waiting for it.
void StartRestoringFraming();
/// The same, and waits.
Routine RestoreFraming();
/// Restores the framing, and then gives control.
Routine GiveControlBack();

// ---- Marks

/// Sets her walking up to `mark`, with her steps; returns the seconds that it will take.
float StartWalkTo(const Object& mark);
Routine WalkPlayerTo(Ref<Object> mark);
/// Turns an object, at once, the way that the camera looks.
void FaceCameraDirection(Object& object);

// ---- Framing

struct Shot {
    float weight = 1;  // of the first direction against the second
    float tilt = 0;    // degrees down
    Vec3 at;           // the world point to look at
    float dur = 0;
    float fov = 0;
};

/// Looks along a mix of two directions.
void FrameBetween(Vec3 first, Vec3 second, const Shot& shot);
/// Looks along a mix of an object's forward and right axes.
void FrameAlong(const Object& axes, const Shot& shot);
/// Cuts to a close-up of where an object stands, along its forward axis.
void OpenOnCloseUp(const Object& mark);
/// Moves the view to another world point, without turning it. A `fov` of 0 keeps the present one.
void MoveViewTo(Vec3 at, float fov, float dur, Ease ease = Ease::InOutQuad);

// ---- Effects

/// Starts the ground shaking, harder by `step` with each jolt.
void StartRumble(float step, bool tremorNow);
/// Scales her crystal while it rights itself in the world.
void SwellCrystal(float scale, float dur, Ease ease = Ease::InOutQuad);
/// Sends her crystal from her hand to its place ahead of her, in a second.
void LetCrystalFloatOut();
/// Turns an object about its vertical without end.
void Spin(Object& object, float secondsPerQuarter);
/// A random whole number of seconds; both ends count.
float WholeSeconds(int fewest, int most);
/// An active object of that name anywhere, or else a child of `neighbour`'s parent. A miss logs an error.
Ref<Object> FindNamedNear(const std::string& name, const Object& neighbour);
std::vector<Ref<Material>> MaterialsOf(const std::vector<Ref<Renderer>>& renderers);
/// Fades every material of a renderer, keeping their colours.
void FadeMaterials(Renderer& renderer, float alpha, float dur);

}  // namespace karn
