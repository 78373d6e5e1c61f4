/*
 * Checks a camera's conversions, its rendering hooks and the choice of the main camera. The scenes
 * are built from JSON and need no drawing backend, and the hooks are still called and a picture
 * can still be read back.
 */
#include "engine/graphics/camera.h"

#include "support/engine_test.h"

namespace karn {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndViewport) {
    const Camera& camera = *Make(R"({"rotation": [0, 90, 0], "Camera": {"fieldOfView": 90}})").Get<Camera>();
    // Turned by 90 degrees, the camera looks along x, so the point is 10 ahead, 10 to its right
    // and 5 up. At that depth the view is 20 high and 20 * 16 / 9 wide, which gives 0.5 + 5 / 20 =
    // 0.75 for y.
    const Vec3 point{10, 5, -10};
    const Vec3 seen{1500 / 1920.0f, 0.75f, 10};
    EXPECT_THAT(camera.WorldToViewport(point), IsAt(seen));
    EXPECT_THAT(camera.ViewportToWorld(seen), IsAt(point));
}

TEST_F(CameraTest, HooksAndReadingBackWorkWithNoBackend) {
    struct Photographer : CameraBehaviour {
        std::string calls;
        std::unique_ptr<Picture> photo;

        void OnCameraRendered() override { calls += "camera "; }
        void OnImageRendered(Camera& camera) override {
            calls += "image ";
            photo = camera.ReadPixels();
            // Switching itself off in the first frame keeps the other two from adding calls.
            camera.Switch(false);
        }
    };
    const auto& photographer = Make(R"({"Camera": {}})").Add<Photographer>();
    RunFrames(3);
    EXPECT_EQ(photographer.calls, "camera image ");
    EXPECT_EQ(photographer.photo->size(), ScreenSize());
}

TEST_F(CameraTest, TheScreenShowsTheDeepestCameraThatIsNoHelper) {
    Object& rig = Make(R"({"name": "main", "Camera": {}, "children": [
        {"name": "close", "Camera": {"depth": 1}}, {"Camera": {"depth": 2, "follows": "main"}}]})");
    EXPECT_EQ(Camera::Main()->object().name, "close");
    rig.Child(0).SetActive(false);
    EXPECT_EQ(Camera::Main()->object().name, "main");

    Make(R"({"name": "later", "Camera": {}})");
    EXPECT_EQ(Camera::Main()->object().name, "later");
    // At equal depth the camera switched on last wins, so turning the rig off and on puts it ahead
    // of the later one.
    rig.SetActive(false);
    rig.SetActive(true);
    EXPECT_EQ(Camera::Main()->object().name, "main");
}

}  // namespace
}  // namespace karn
