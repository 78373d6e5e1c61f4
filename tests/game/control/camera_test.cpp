/*
 * Plays small levels through the driver and checks how the camera rig answers: to two-finger
 * drags, to scripted views, and to triggers she walks into. Most tests lay a few tiles, act, let
 * enough frames pass for the tweens, then read the rig or the status. The angles and times
 * expected are those of the rig's own limits and durations, so a change to its tuning shows up
 * here.
 */
#include "engine/graphics/camera.h"
#include "control_test.h"
#include "engine/graphics/renderer.h"
#include "engine/input/touches.h"
#include "engine/tween/tween.h"
#include "game/control/camera/camera_replacement_shader.h"
#include "game/control/camera/camera_shake.h"
#include "game/core/level/level_manager.h"
#include "game/machines/camera_driven_machine.h"

namespace karn {
namespace {

using testing::ElementsAre;

class CameraTest : public ControlTest {
protected:
    /// Drags two fingers evenly by `pixels`, and keeps them down.
    void Drag(float pixels, int frames) {
        // The first frame only puts the fingers down. After that each frame moves both by an equal
        // share, so pixels divided by frames is the speed: -75 in 15 frames is 5 pixels a frame.
        for (const int finger : {0, 1}) driver->Down(finger, kThumb);
        driver->Wait(kFrame);
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 at = kThumb + Vec2{pixels * static_cast<float>(frame) / static_cast<float>(frames), 0};
            for (const int finger : {0, 1}) driver->Move(finger, at);
            driver->Wait(kFrame);
        }
    }

    // A signed angle from the front, so that a turn past it reads as -20 and not as 340.
    static float Yaw() { return DeltaDegrees(0, Rig().object().euler().y); }
};

// The gestures form a chain, each starting from the side where the last one ended, so their order
// matters. The first two cover the same 75 pixels: at 5 pixels a frame the camera goes one side
// on, at less than 2 it falls back to where it was.
TEST_F(CameraTest, SnapsToTheNearestSideOrOneOnAfterAFlick) {
    const struct {
        float pixels;
        int frames;
        const char* direction;
        int count;
    } gestures[]{{-75, 15, "Left", 1},   {-75, 40, "Left", 0},    {45, 5, "Left", 0},
                 {250, 40, "Front", -1}, {2000, 60, "Right", -1}, {0, 1, "Right", 0}};
    PlayTiles("[4, 0, 0]");
    for (const auto& gesture : gestures) {
        Drag(gesture.pixels, gesture.frames);
        driver->Release();
        EXPECT_EQ(Status("direction"), gesture.direction) << gesture.pixels;
        // The count is signed: positive for a drag to the left, negative for one to the right.
        EXPECT_EQ(Rig().NumPlanePassed(false), gesture.count) << gesture.pixels;
        EXPECT_THAT(Rig().CurCameraVector(), IsAt(GameCamera::CurDirectionVector()));
    }
}

TEST_F(CameraTest, AHalfTurnThatTheSystemTakesAwayStillSnaps) {
    PlayTiles("[4, 0, 0]");
    Drive("hold turn left");
    // Cancelling the touches stands in for the release, which never comes; the rig must not be
    // left between two sides.
    Service<Touches>().CancelAll();
    driver->Wait(1);
    EXPECT_EQ(Status("direction"), "Left");
    EXPECT_EQ(Rig().NumPlanePassed(false), 1);
    EXPECT_THAT(Rig().CurCameraVector(), IsAt(GameCamera::CurDirectionVector()));
}

// However far the fingers go, a single frame turns the camera by 70 degrees at most, and a whole
// drag by 110.
TEST_F(CameraTest, ADragIsLimitedInEachFrameAndInAll) {
    PlayTiles("[4, 0, 0]");
    Drag(400, 1);
    EXPECT_NEAR(Yaw(), 70, 0.01f);
    driver->Release();
    // The first drag, let go at 70, snaps to 90. The second is measured from there, hence 90 - 110
    // = -20.
    Drag(-3000, 100);
    EXPECT_NEAR(Yaw(), 90 - 110, 0.5f);
}

TEST_F(CameraTest, AForbiddenSideSendsItBack) {
    PlayTiles("[4, 0, 0]");
    // With only the front allowed, a drag of 400 pixels has no side to snap to but the one it came
    // from.
    StateMachine::Instance().enabledDirections = {CameraDirection::Front};
    Journal& journal = NewJournal();
    journal.Watch(GameCamera::preCameraRotatingEvent, "start");
    journal.Watch(GameCamera::cameraReleasedEvent, "released");
    journal.Watch(GameCamera::adjustEnalbedDirEvent, "refused");
    journal.Watch(GameCamera::postMoveMachineEvent, "moved");
    journal.Watch(GameCamera::cameraStoppedEvent, "stopped");
    Drag(400, 40);
    EXPECT_EQ(GetGlobalFloat("_Rotating"), 1);
    driver->Release();
    driver->Wait(0.5f);
    // The order matters to listeners: the refusal comes after the release and before the machines
    // move, and the stop comes last, even though no side was passed.
    EXPECT_THAT(journal.Take(), ElementsAre("start", "released", "refused", "moved", "stopped"));
    EXPECT_EQ(Status("direction"), "Front");
    EXPECT_EQ(Rig().NumPlanePassed(false), 0);
    EXPECT_EQ(GetGlobalFloat("_Rotating"), 0);
}

TEST_F(CameraTest, TurningNeedsTheLightExceptInTheGhostWorld) {
    PlayTiles("[4, 0, 0]", R"("hasLight": false)");
    Drag(400, 40);
    EXPECT_FALSE(Rig().moving);
    driver->Release();

    // The light stays off; only the kind of world changes between the two drags. There the rig
    // moves, but the shaders are not told of it, so `_Rotating` stays 0.
    LevelManager::Instance().CurLevelData()->envType = EnvType::WorldB;
    Drag(400, 40);
    EXPECT_TRUE(Rig().moving);
    EXPECT_EQ(GetGlobalFloat("_Rotating"), 0);
}

/// Moves nothing for a second, and notes when it was asked to.
struct Stopper : CameraDrivenMachine {
    double movedAt = 0;

    bool IsMoveable() override { return true; }
    // The result is the number of seconds that the rig should wait before it lets later machines
    // move.
    float MoveMachine() override {
        movedAt = Time().now;
        return 1;
    }
};

// The priorities are 0, 1 and 2, and each machine asks for one second. The unseen one moves a
// second after the first, and the last in the same frame as the unseen one, because nobody waits
// for what cannot be seen.
TEST_F(CameraTest, MachinesMoveByPriorityAndOnlySeenOnesAreWaitedFor) {
    PlayTiles("[4, 0, 0]");
    const auto place = [&](int priority, float height) -> Stopper& {
        Object& body = Make(R"({"MeshRenderer": {"mesh": {"box": 1}}})");
        body.SetParent(LevelManager::Instance().CurLevelTop());
        // A height of 500 puts a machine out of the camera's sight, while 0 keeps it in view.
        body.SetPosition(kUp * height);
        Stopper& machine = body.Add<Stopper>();
        machine.moveXform = body;
        machine.priority = priority;
        return machine;
    };
    const Stopper &last = place(2, 0), &first = place(0, 0), &unseen = place(1, 500);
    Rig().UpdateCDMS();

    Rig().RotateToDirection(CameraDirection::Back, {.dur = 0.5f});
    driver->Wait(3);
    // The back is two sides away whichever way round the camera goes, so the sign is left open.
    EXPECT_EQ(std::abs(Rig().NumPlanePassed(true)), 2);
    EXPECT_NEAR(unseen.movedAt - first.movedAt, 1, 0.05);
    EXPECT_EQ(last.movedAt, unseen.movedAt);
}

TEST_F(CameraTest, FramesAWorldPointAndGoesBackToTheLevelsView) {
    // Set before the restart, so that the engine starts up with the narrow screen.
    host.displaySize = {1024, 768};
    RestartEngine();
    PlayTiles("[4, 0, 0]", R"("cameraFOV": 30, "cameraLocalPosition": [1, 2, 0])");
    Rig().SetPersp(BlendedPersp{.vecA = kRight,
                                .vecB = kForward,
                                .vecAWeight = 1,
                                .tiltAngle = 30,
                                .pos = {8, 3, 4},
                                .dur = 1,
                                .fov = 20});
    driver->Wait(1.1f);
    // The framed point lands in the middle of the view; the third number is its distance from the
    // camera.
    EXPECT_THAT(Rig().CurCamera().WorldToViewport({8, 3, 4}), IsAt({0.5f, 0.5f, 58}, 0.01f));
    // All the weight is on `vecA`, so the camera looks to the right, tilted down by 30 degrees:
    // the height is -sin 30 = -0.5.
    EXPECT_THAT(Rig().GetPerspForward(), IsAt({CosDegrees(30), -0.5f, 0}));
    // The screen widens every angle by 1.35: 20 becomes 27 here, and the level's own 30 becomes
    // 40.5 below.
    EXPECT_FLOAT_EQ(Rig().GetPerspFOV(), 27) << "widened for the narrow screen";

    Rig().RestoreLevelDefaultPersp(1);
    driver->Wait(1.1f);
    EXPECT_THAT(Rig().GetPerspLocalPos(), IsAt({1, 2, 0}));
    EXPECT_THAT(Rig().GetPerspForward(), IsAt({0, -SinDegrees(27), CosDegrees(27)}));
    EXPECT_FLOAT_EQ(Rig().GetPerspFOV(), 40.5f);
}

TEST_F(CameraTest, AZoomVolumeReframesWhileSheIsInside) {
    PlayTiles("[4, 0, 0]", R"("cameraZoomTriggers": [
        {"template": "triggers/zoom", "position": [4, 0, 0], "fieldOfView": 10, "localPosition": [0, 0, 2], "useOnce": true}])");
    Drive("walk 4 0 \n wait 1");
    // The volume's field of view is added to the usual one: 32 + 10 = 42.
    EXPECT_FLOAT_EQ(Rig().GetPerspFOV(), 42);
    EXPECT_THAT(Rig().GetPerspLocalPos(), IsAt({0, 0, 2}));
    // Leaves the volume and comes back. As it works only once, the second visit keeps the usual 32
    // and no offset.
    Drive("walk 0 0 \n wait 1 \n walk 4 0 \n wait 1");
    EXPECT_FLOAT_EQ(Rig().GetPerspFOV(), 32);
    EXPECT_THAT(Rig().GetPerspLocalPos(), IsAt(kZero));
}

TEST_F(CameraTest, ADirectionTriggerTurnsItAwayUnlessNoSideIsLeft) {
    PlayTiles("[4, 0, 0], [8, 0, 0]", R"("camDirectionTriggers": [
        {"template": "triggers/direction", "position": [4, 0, 0], "directions": ["Front"], "enable": false},
        {"template": "triggers/direction", "position": [8, 0, 0], "directions": ["Back", "Left", "Right"], "enable": false,
         "disableObjectNames": ["missing", "sparks"]}])");
    // The first trigger takes the front away, so the camera turns left. The second names the other
    // three sides, which would leave none, so the camera stays. The rest of the second trigger
    // still works: "sparks" is switched off, and the name "missing", which fits no object, does no
    // harm.
    Drive("walk 4 0 \n wait 1 \n expect direction Left \n walk 8 0 \n wait 1 \n expect direction Left");
    EXPECT_TRUE(Rig().cameraEnabled);
    EXPECT_FALSE(InLevel("sparks").activeByItself());
    EXPECT_TRUE(Logged("Disabled camera directions: Back, Left, Right, "));
}

TEST_F(CameraTest, AMassShakeWithANegativeStepEndsWhereItBegan) {
    PlayTiles("[4, 0, 0]");
    CameraShake& shake = CameraShake::Instance();
    shake.SetMassEnabled(true);
    shake.SetMassShakeStep(-0.15f);
    shake.MassShake({0.2f, 0.2f, 0}, 1);
    // The shake runs on well past the one second given: it is still going after 2.8 seconds and
    // over by 3.2.
    driver->Wait(2.8f);
    EXPECT_TRUE(IsTweening(shake.object()));
    driver->Wait(0.4f);
    EXPECT_FALSE(IsTweening(shake.object()));
    EXPECT_THAT(shake.object().localPosition(), IsAt(kZero));
}

TEST_F(CameraTest, SceneryFadesAsTheCameraNears) {
    PlayTiles("[4, 0, 0]");
    Object& wall = Make(R"({"CameraFade": {}, "MeshRenderer": {"mesh": {"box": 1}}})");
    // Each pair holds a distance and the alpha expected there: one nearer than the fading range,
    // one in the middle of it and one beyond.
    for (const Vec2 distanceAndAlpha : {Vec2{29, 0}, {35, 0.5f}, {45, 1}}) {
        wall.SetPosition(Rig().CurCamera().object().position() + kRight * distanceAndAlpha.x);
        driver->Wait(0.1f);
        EXPECT_NEAR(wall.Get<Renderer>()->material().color().a, distanceAndAlpha.y, 0.01f);
    }
}

TEST_F(CameraTest, TheCloseUpDissolvesBackToTheMainCamera) {
    PlayTiles("[4, 0, 0]");
    Rig().SetPlayerCameraEnabled(true);
    EXPECT_EQ(Camera::Main(), Rig().playerCamera);
    Rig().SetPlayerCameraFade(1);
    driver->Wait(0.5f);
    // Halfway through the one-second fade the main camera is already back, and the close-up lives
    // on only as a snapshot, which must be gone once the fade is over.
    EXPECT_EQ(Camera::Main(), Rig().perspCamera);
    EXPECT_TRUE(FindInScene("snapshot"));
    driver->Wait(0.7f);
    EXPECT_FALSE(FindInScene("snapshot"));
}

TEST_F(CameraTest, AReplacementShaderHoldsWhileItsBehaviourIsEnabled) {
    Boot();
    // Without a shader named, the behaviour must leave its camera as it was.
    EXPECT_FALSE(Make(R"({"Camera": {}, "CameraReplacementShader": {}})").Get<Camera>()->replacementShader());

    Object& eye = Make(R"({"Camera": {}, "CameraReplacementShader": {"ReplacementShader": "Rim"}})");
    const Camera& camera = *eye.Get<Camera>();
    EXPECT_EQ(camera.ShaderFor(Shader::Toon), Shader::Rim);
    // Nothing at all means that such an object is not drawn, which differs from drawing it with
    // its own shader.
    EXPECT_EQ(camera.ShaderFor(Shader::Glow), std::nullopt);
    eye.Get<CameraReplacementShader>()->Switch(false);
    EXPECT_EQ(camera.ShaderFor(Shader::Glow), Shader::Glow);
}

}  // namespace
}  // namespace karn
