#pragma once

#include <vector>

#include "game/story/scenes/story_scene.h"

namespace karn {

class ElevatorMineTopFx;
class Renderer;

/// The ending: from the god's hand she rises up the mine shaft for as long as the credits roll, to where her
/// father waits. It starts as soon as its level is built.
///
/// The template holds the parts below, anywhere: the scene puts each in its place. `_bg` goes to the top of
/// the ride, where she arrives at its origin and walks `playerRunDist` toward -z. Of its children, the first
/// with "tile" in its name is repeated downward, the one with "bottom" ends the shaft, and the rest stay as
/// the scenery at the top. During the credits the camera looks along +x.
class IGCEnding : public StoryScene {
public:
    float creditCameraFOV = 55;
    float prehugCameraFOV = 40;
    float hugCameraFOV = 55;
    float playerRunDist = 18;
    Ref<Object> _elevator;                          // only ever hidden
    Ref<Object> _elevatorMesh;                      // the platform that forms half a unit below her
    std::vector<Ref<Renderer>> _elevatorRenderers;  // "_Color", "_Color2" and "_Color3" turn to dawn
    Ref<ElevatorMineTopFx> _elevatorTop;
    Ref<Object> _father;    // his animator on his first child's first child: "IGC_Ending_Hug" 1, then 2
    Ref<Object> _fatherPS;  // carries a particle system
    Ref<Object> _bg;
    float _bgTileHeight = 24;
    float _post_credit_dur = 10;         // seconds of the last stretch
    Vec3 _playerPosOffset{0, 0.62f, 0};  // from the god's hand
    Vec3 _playerRotOffset{0, 180, 0};
    float _speed = 50;  // units a second

    Event<> OnShowCreditBg;

    void Describe(Fields& fields) override;

    /// Hangs enough shaft below `_bg` for a ride of that length.
    void ExtendBG(float extendDist);

private:
    void OnEnabled() override;
    void OnStarted() override;
    void Tick() override;
    void Reset();

    Routine TriggerRoutine() override;
    Routine InTheGodsHand();
    Routine RideThroughCredits(Vec3 top, float creditsDur);
    Routine Arrive(Vec3 top);
    Routine Reunion(Vec3 hugPoint);
    void MoveLens(Vec3 offset, float fov, float dur);
    void ShakeCamera();
    void SetElevatorColor(float dur, float delay);

    std::vector<Ref<Object>> _bgTiles;
    Ref<Object> _bgBottomTile;
    // While the rig flies them, she and the platform must not turn with it.
    bool _fix_orient = false;
    bool _fix_orient_elevator = false;
    Vec3 _player_fix_orient;
};

/// A backdrop that fades in with the credits.
class EndingBgMesh : public Behaviour {
public:
    Ref<IGCEnding> igcEnding;

    void Describe(Fields& fields) override;
    void Show();

private:
    void OnEnabled() override { Listen(igcEnding->OnShowCreditBg, &EndingBgMesh::Show); }
};

}  // namespace karn
