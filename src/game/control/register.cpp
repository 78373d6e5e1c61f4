/*
 * Enters this subsystem's behaviours in the engine's registry, pairing a class with a text name in
 * one `Add` call after another. Input comes first, then the camera, the player, and the exits with
 * their helpers. `RegisterControl` keeps nothing of its own; the results live in the registry it
 * is given.
 */
#include "engine/content/registry.h"
#include "game/control/base_pickable.h"
#include "game/control/camera/camera_cross_fader.h"
#include "game/control/camera/camera_direction_trigger.h"
#include "game/control/camera/camera_fade.h"
#include "game/control/camera/camera_replacement_shader.h"
#include "game/control/camera/camera_shake.h"
#include "game/control/camera/camera_zoom.h"
#include "game/control/camera/game_camera.h"
#include "game/control/exits/blend_exit.h"
#include "game/control/exits/entrance.h"
#include "game/control/exits/move_exit.h"
#include "game/control/fall_trigger.h"
#include "game/control/floor_collider.h"
#include "game/control/input_control.h"
#include "game/control/player/char_player.h"
#include "game/control/player/player_crystal.h"
#include "game/game.h"

namespace karn {

// The registry is borrowed for the length of the call, and a new behaviour of this subsystem needs
// its own line here and its header above.
void RegisterControl(Registry& registry) {
    registry.Add<InputControl>("InputControl");

    registry.Add<GameCamera>("GameCamera");
    registry.Add<CameraShake>("CameraShake");
    registry.Add<CameraZoom>("CameraZoom");
    registry.Add<BasePickable>("BasePickable");
    registry.Add<CameraDirectionTrigger>("CameraDirectionTrigger");
    registry.Add<CameraFade>("CameraFade");
    registry.Add<CameraCrossFader>("CameraCrossFader");
    registry.Add<CameraReplacementShader>("CameraReplacementShader");

    registry.Add<CharPlayer>("CharPlayer");
    // The quoted name is independent of the class name: renaming the class in code leaves the
    // registered text as it was, so the two must be kept in step by hand.
    registry.Add<PlayerCrystal>("PlayerCrystal");
    registry.Add<CharWritePosition>("CharWritePosition");
    registry.Add<FloorCollider>("FloorCollider");

    registry.Add<Entrance>("Entrance");
    registry.Add<ChapterExit>("ChapterExit");
    registry.Add<MoveExit>("MoveExit");
    registry.Add<BlendExit>("BlendExit");
    registry.Add<BlendExitActivator>("BlendExitActivator");
    registry.Add<ExitFx>("ExitFx");
    registry.Add<FallTrigger>("FallTrigger");
}

}  // namespace karn
