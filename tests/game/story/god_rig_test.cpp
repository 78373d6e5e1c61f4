/*
 * Loads a level with the god in it, turns the camera, walks her to him and lets 5 s pass, then
 * checks that his eyes are in the upper right of the view and that his arm bones meet at the
 * joints.
 */
#include "game/story/god/god_rig.h"

#include "engine/graphics/camera.h"
#include "game/story/god/god_shadow.h"
#include "story_test.h"

namespace karn {
namespace {

using GodRigTest = GameTest;

// The clips know nothing of the level, so try one that is high, slanted and seen from the side.
TEST_F(GodRigTest, HeShowsBehindAnyLevelWithHisHandsOnHisArms) {
    PlayLevel(R"({"cameraEnabled": true, "hasLight": true, "enabledDirections": ["Front", "Left"],
        "cameraFOV": 32, "cameraPerspTilt": [27, -40, 0],
        "entrance": {"name": "entrance", "template": "exits/entrance", "position": [0, 60, 0]},
        "objects": [{"name": "scene", "position": [4, 60, 0], "template": {"IGCGodShadowGarden": {},
            "BoxCollider": {"center": [0, 1.5, 0], "size": [2, 2.8, 2]}, "children": [{"template": "kit/floor"}]}}]})");
    Drive("turn left \n walk 4 0 \n wait 5");

    GodShadow& god = GodShadow::Instance();
    // Viewport x and y run from 0 to 1 across the screen and z is the distance in front of the
    // camera, so z tells how far back he stands.
    const Vec3 eyes = Camera::Main()->WorldToViewport(god.eyeCenter());
    EXPECT_NEAR(eyes.x, 0.7f, 0.15f);
    EXPECT_NEAR(eyes.y, 0.7f, 0.2f);
    EXPECT_GT(eyes.z, 70);

    const std::vector<Ref<GodArm>> arms = god.object().GetAllBelow<GodArm>();
    ASSERT_EQ(arms.size(), 2u);
    for (const Ref<GodArm>& arm : arms) {
        // A bone's tip lies boneLength along its forward axis; the checks follow the chain from
        // shoulder to forearm to hand.
        const auto end = [&](Object& bone) { return bone.localToWorld().Point(kForward * arm->boneLength); };
        EXPECT_LT(Distance(arm->upperArm->position(), arm->shoulder->position()), 0.05f);
        EXPECT_LT(Distance(end(*arm->upperArm), arm->forearm->position()), 0.05f);
        EXPECT_LT(Distance(end(*arm->forearm), arm->object().position()), 0.05f);
    }
}

}  // namespace
}  // namespace karn
