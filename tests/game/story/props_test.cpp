/*
 * Builds small levels around a story prop and checks how its components answer turns, touches,
 * events or the mere passing of time. PlayProp provides an animator controller, loads the level
 * and returns the object; within a template "." names the object itself. Several components may
 * share one object, so that one touch or turn sets them all off. Results are read from positions,
 * active flags and material values once enough time has run.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/machines/particles/particles_trigger.h"
#include "game/story/props/ghost_world_props.h"
#include "story_test.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Props : public StoryTest {
protected:
    /// A level with one object, "prop", made from a template that is spelt out.
    Object& PlayProp(const std::string& json, const std::string& records = "") {
        // Provided before the level is loaded, since templates in it name this controller as
        // "figure".
        Provide("animations/figure.json",
                R"({"parameters": {"bool": ["struggleA", "struggleB"]}, "clips": {"idle": {"length": 1}}})");
        PlayStage(records, R"({"name": "prop", "template": )" + json + "}");
        return InLevel("prop");
    }
};

TEST_F(Props, AnExpressionStopsHerOnceAndLetsHerGoAgain) {
    PlayStage(R"("expressionTriggers": [{"template": "triggers/expression", "position": [8, 0, 0],
        "expression": "Surprise", "stopPlayer": true, "useOnce": true}])");
    Drive("approach 8 0 \n expect control false");
    EXPECT_TRUE(TheGirl().expRenderer->sprite);
    // Control comes back by itself within 5 s, and the second visit must not take it again,
    // because the trigger is used up.
    Drive("until control true 5 \n walk 0 0 \n walk 8 0 \n expect control true");
}

TEST_F(Props, FatherComesToLifeAfterThreeTurnsBesideHim) {
    Object& statue = PlayProp(R"({"FatherStatue": {"_fatherAnim": ".", "cyrstalMesh": "."},
        "BoxCollider": {"center": [8, 1, 0], "size": 4}, "Animator": {"controller": "figure"},
        "MeshRenderer": {"mesh": {"box": 1}, "material": {"shader": "Crystal", "_distAmt": 1.5}}})");
    // His box reaches from x = 6 to x = 10, so of these four turns only the two made at x = 8
    // count. They lower _distAmt from 1.5 to 0.5; his animation stays stopped until the third.
    Drive("turn left \n walk 8 0 \n turn left \n wait 1 \n turn left \n walk 0 0 \n turn left \n wait 1");
    EXPECT_FLOAT_EQ(MaterialOf(statue).GetFloat("_distAmt"), 0.5f);
    EXPECT_EQ(statue.Get<Animator>()->speed, 0);

    Drive("walk 8 0 \n turn left \n wait 2");
    EXPECT_EQ(statue.Get<Animator>()->speed, 1);
    EXPECT_FLOAT_EQ(MaterialOf(statue).GetFloat("_refractionAmt"), 0.45f);
}

TEST_F(Props, EachFireCountsOnceHoweverOftenItsLevelComesBack) {
    Object& prop =
        PlayProp(R"({"VillageStatueBonus": {"fires": ["a", "b"], "target": "statue", "water": "water"},
        "children": [{"name": "statue"}, {"name": "water"},
            {"name": "a", "ParticleSystem": {}, "ParticlesTrigger": {"_particles": "."}},
            {"name": "b", "ParticleSystem": {}, "ParticlesTrigger": {"_particles": "."}}]})");
    // Switching the prop off and on and raising the event again repeats its set-up. Were it then
    // to listen twice to each fire, the first fire alone would count as two and lift the statue.
    prop.SetActive(false);
    prop.SetActive(true);
    LevelManager::postLevelLoadedEvent.Raise();

    InLevel("a").Get<ParticlesTrigger>()->OnTriggered.Raise();
    RunSeconds(9);
    EXPECT_FLOAT_EQ(InLevel("water").localPosition().y, -1.5f);
    EXPECT_EQ(InLevel("statue").localPosition().y, 0);

    // The second of the two fires completes the set: the water rises by another half unit and only
    // now does the statue move.
    InLevel("b").Get<ParticlesTrigger>()->OnTriggered.Raise();
    RunSeconds(9);
    EXPECT_FLOAT_EQ(InLevel("water").localPosition().y, -1);
    EXPECT_FLOAT_EQ(InLevel("statue").localPosition().y, 9.2f);
}

TEST_F(Props, TheLabStatueSinksAStepATurnAndGivesUpItsSecretInTheFourth) {
    PlayProp(
        R"({"TempLabCrystalSecret": {"statue": "statue", "crystalGroup": "secret", "father": "father", "fatherAnim": "father"},
        "children": [{"name": "statue"}, {"name": "secret"}, {"name": "father", "Animator": {"controller": "figure"}}]})");
    // The first turn falls back to where it began.
    Drive("hold turn left 20 \n wait 1 \n release \n wait 4 \n turn left \n wait 4 \n turn right \n wait 4");
    // The turn that fell back counts too, so this is the depth after three turns, with the secret
    // still down.
    EXPECT_NEAR(InLevel("statue").position().y, -10.5f, 0.01f);
    EXPECT_EQ(InLevel("secret").localPosition().y, 0);

    Drive("turn left \n wait 4");
    EXPECT_FLOAT_EQ(InLevel("secret").localPosition().y, 7);
    const Vec3 sunk = InLevel("statue").position();
    // Once the secret is out, further turns no longer move the statue.
    Drive("turn left \n wait 4");
    EXPECT_EQ(InLevel("statue").position(), sunk);
}

TEST_F(Props, SkullCrystalAndSecretAnswerTheCameraStopping) {
    Object& prop = PlayProp(R"({"tempSkull": {"_pieces": ["jaw"], "_localPos": [0, 2, 0]},
        "TempCrystalDistortion": {"cyrstalMesh": "."},
        "TempWorldbSecret": {"renderers": ["."], "cameraDir": ["Left"], "disableObjects": ["secret"]},
        "MeshRenderer": {"mesh": {"box": 1}, "material": {"shader": "Crystal", "_distAmt": 0.3}},
        "children": [{"name": "jaw"}, {"name": "secret", "active": false}]})");
    // The camera now looks Left, the direction that the secret's cameraDir asks for, and the jaw
    // lies at its _localPos.
    Drive("turn left \n wait 2.5");
    EXPECT_THAT(InLevel("jaw").localPosition(), IsAt({0, 2, 0}));
    EXPECT_EQ(MaterialOf(prop).GetFloat("_distAmt"), 0);
    EXPECT_FLOAT_EQ(MaterialOf(prop).GetFloat("_refractionAmt"), 0.473f);
    EXPECT_TRUE(InLevel("secret").activeByItself());

    Drive("turn left \n wait 2.5");
    EXPECT_NE(InLevel("jaw").localPosition().z, 0);
    // This brings the camera back to Left, yet the secret is now hidden: its state does not depend
    // on the direction alone.
    Drive("turn right \n wait 2.5");
    EXPECT_FALSE(InLevel("secret").activeByItself());
    EXPECT_FLOAT_EQ(MaterialOf(prop).GetFloat("_refractionAmt"), 1);
}

TEST_F(Props, AWallPaintingFacesTheCameraAndSlidesItsMaskAway) {
    Object& prop = PlayProp(R"({"TempWallpaintingTrigger": {"_painting": "painting", "_autoDirection": true},
        "children": [{"name": "painting", "SpriteRenderer": {}}]})");
    // The camera turns before the touch, so the painting has to face the present direction and not
    // the one at loading.
    Drive("turn right");
    Touch(prop);
    EXPECT_THAT(prop.forward(), IsAt(kRight));
    RunSeconds(2.5f);
    // The mask is half way after 2.5 s; by 7.5 s it has reached -1 and must not have slid on past
    // it.
    EXPECT_NEAR(MaterialOf(InLevel("painting")).GetTextureOffset("_AlphaMap").x, -0.5f, 0.01f);
    RunSeconds(5);
    EXPECT_NEAR(MaterialOf(InLevel("painting")).GetTextureOffset("_AlphaMap").x, -1, 0.05f);
}

TEST_F(Props, GlimpsesOfTheGodComeAndGoOnTheirClocks) {
    Object& prop = PlayProp(R"({
        "TempGodShadowTrigger": {"_target": ".", "_shadow": "shadow", "_textureAnimation": "shadow", "dur": 3},
        "TempGardenGodTrigger": {"animator": ".", "spirte": "."}, "TempFatherFloor": {"father": "father", "delay": 2},
        "TempGodShadowFx": {"renderer": "."}, "SpriteRenderer": {}, "Animator": {"controller": "figure"},
        "children": [{"name": "father"},
            {"name": "shadow", "AnimatedTexture": {"_material": {"shader": "Shadow"}, "_textures": ["story/hand_shadow_0"]}}]})");
    const auto showing = [&] {
        // The order is shadow, sprite, animator, father. Each call reads the level afresh.
        return std::vector{InLevel("shadow").activeByItself(), prop.Get<SpriteRenderer>()->switchedOn(),
                           prop.Get<Animator>()->switchedOn(), InLevel("father").activeByItself()};
    };
    EXPECT_THAT(showing(), ElementsAre(false, false, false, true));
    Touch(prop);
    RunSeconds(0.7f);
    EXPECT_THAT(showing(), ElementsAre(true, true, false, true));
    // This makes 3.7 s since the touch: the shadow's 3 s and the father's delay of 2 s have both
    // run out, and the animator has been switched on.
    RunSeconds(3);
    EXPECT_THAT(showing(), ElementsAre(false, true, true, false));

    // Send returns true when the message finds a taker. The fade then ends with the colour at
    // clear white and both sprite and animator switched off.
    EXPECT_TRUE(prop.Send({"ColorOut", 1}));
    RunSeconds(3.5f);
    EXPECT_THAT(showing(), ElementsAre(false, false, false, false));
    EXPECT_EQ(MaterialOf(prop).color(), kClearWhite);
}

TEST_F(Props, TimedPropsRunByThemselves) {
    Object& prop = PlayProp(R"({"TempTreeDisabler": {"DisableObjects": ["nowhere", "tree"]},
        "TempAnimationTreeCrystal": {"background": "sky", "elevator": "lift"}, "TempNextChapterTrigger": {},
        "TempEnding": {"all": "all", "endAll": "end", "playerWithCam": "pair", "endPlayerWithCam": "end",
                       "player": "walker", "endPlayer": "end", "cam": "lens"},
        "children": [{"name": "tree"}, {"name": "sky"}, {"name": "lift"}, {"name": "all"}, {"name": "pair"},
            {"name": "walker"}, {"name": "end", "position": [1, 2, 3]}, {"name": "lens", "Camera": {"enabled": false}}]})");
    EXPECT_FALSE(InLevel("tree").activeByItself());
    // A name that is not in the level is reported, but the names after it in the list are still
    // handled.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Can't find: nowhere")));

    RunSeconds(20);
    EXPECT_FLOAT_EQ(InLevel("sky").localPosition().y, 320);
    EXPECT_FLOAT_EQ(InLevel("lift").position().y, 100);
    // The three parts share the target "end", which lies at (1, 2, 3).
    for (const char* part : {"all", "pair", "walker"}) EXPECT_THAT(InLevel(part).position(), IsAt({1, 2, 3}));
    EXPECT_THAT(InLevel("lens").localPosition(), IsAt({-2, 0, 0}));
    EXPECT_FLOAT_EQ(InLevel("lens").Get<Camera>()->fieldOfView, 42);

    // Of these components only the chapter trigger waits for a touch; the others have run on time
    // alone.
    Touch(prop);
    Drive("until level level_03_01 2");
}

TEST_F(Props, EyesFollowTheCube) {
    PlayProp(
        R"({"TempEyesFollowing": {"eyes": "eyes"}, "children": [{"name": "eyes"}, {"name": "PlayerCube", "position": [0, 50, 0]}]})");
    // The cube is 50 up and the eyes move by only 3.5, so they follow it by much less than its
    // full distance.
    EXPECT_THAT(InLevel("eyes").localPosition(), IsAt({0, 3.5f, 0}));
}

TEST_F(Props, GhostStripsStreamAndComeToRest) {
    Object& prop = PlayProp(R"({"TempGhostBg": {"renderers": ["."]}, "SpriteRenderer": {}, "children": [
        {"name": "strip", "SpriteRenderer": {}, "TempWorldbGhostAnimation": {"renderers": ["."], "myTestIndex": 2}}]})");
    const auto offsetOf = [](Object& object) {
        return ToVec3(MaterialOf(object).GetTextureOffset("_MainTex"));
    };
    EXPECT_FLOAT_EQ(MaterialOf(prop).color().r, 0.7f);
    prop.Send({"LoopMove"});
    // The jump to 0.5 is there at once, before any time has run; the strip comes to rest at 0.1
    // only after the "Move" below.
    EXPECT_THAT(offsetOf(prop), IsAt({0, 0.5f, 0}));
    prop.Send({"Move"});

    TempWorldbGhostAnimation& strip = *InLevel("strip").Get<TempWorldbGhostAnimation>();
    // The result tells whether the state changed, so giving 2 twice returns true and then false.
    EXPECT_TRUE(strip.UpdateStateEnum(2));
    EXPECT_FALSE(strip.UpdateStateEnum(2));
    EXPECT_TRUE(strip.UpdateStateEnum(1));
    // Set by hand so that the slide starts between two resting places: from -1.3 it first runs on
    // to -1.5.
    MaterialOf(strip.object()).SetTextureOffset("_MainTex", {-1.3f, 0});
    strip.UpdateStateView();
    RunSeconds(0.95f);
    EXPECT_THAT(offsetOf(strip.object()), IsAt({-1.5f, 0, 0}, 0.01f));

    RunSeconds(2);
    // -0.5 is one whole texture width from -1.5, so on a repeating texture both offsets show the
    // same picture.
    EXPECT_THAT(offsetOf(strip.object()), IsAt({-0.5f, 0, 0}));
    EXPECT_THAT(offsetOf(prop), IsAt({0, 0.1f, 0}));
}

}  // namespace
}  // namespace karn
