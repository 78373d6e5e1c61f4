/*
 * Exercises two small scene helpers on bare JSON objects: one hangs a spinning object under the
 * camera's follow point, the other loads the next scene. Each test builds its objects, lets some
 * frames or seconds pass, and reads the result from the object tree.
 */
#include "game/ui/debug/demo_scenes.h"

#include "engine/content/scene_loader.h"
#include "game/control/camera/game_camera.h"
#include "game/game.h"
#include "ui_test.h"

namespace karn {
namespace {

using DemoScenes = UiTest;

TEST_F(DemoScenes, ASmallerDisplayHoldsTheFollowPointOnTheAxisFromChapterOneOn) {
    for (const int chapter : {0, 2}) {
        PlayLevel(Format(R"({{"chapterId": {}, "entrance": {{"template": "exits/entrance"}}}})", chapter));
        Object& follow = *GameCamera::Instance().cameraFollow;
        Object& demo = Make(
            R"({"TempUiController": {"_cameraSpin": "spin"}, "children": [{"name": "spin", "position": [1, 2, 3]}]})");
        const Object& spin = demo.Child(0);
        RunFrames(2);
        // The child has to start under its own controller in both chapters, or the check after the
        // switch would prove nothing.
        EXPECT_TRUE(spin.IsWithin(demo));

        demo.Get<TempUiController>()->_smallerDisplay = true;
        follow.SetPosition({5, follow.position().y, 7});
        RunFrames(1);
        EXPECT_EQ(spin.IsWithin(follow), chapter > 0);
        if (chapter > 0) {
            // With the follow point at x 5 and z 7, the child must still stand at x 0 and z 0 and
            // share only the height.
            EXPECT_THAT(spin.position(), IsAt(kUp * follow.position().y));
        }
    }
}

TEST_F(DemoScenes, OnlyThePlayerLeadsOnToTheNextSceneAndAfterHalfASecond) {
    RegisterGame();
    Provide("scenes/order.json", R"(["first", "second"])");
    Provide("scenes/first.json", R"({"ToNext": {}, "BoxCollider": {}})");
    Provide("scenes/second.json", "{}");
    Service<SceneLoader>().LoadByIndex(0);
    // An untagged collider gets a full second, twice the delay, and must not set off the change.
    Make(R"({"SphereCollider": {}})");
    RunSeconds(1);

    Make(R"({"tag": "player", "SphereCollider": {}})");
    RunSeconds(0.4f);
    EXPECT_TRUE(FindInScene("first"));
    RunSeconds(0.2f);
    EXPECT_FALSE(FindInScene("first"));
    EXPECT_TRUE(FindInScene("second"));
}

}  // namespace
}  // namespace karn
