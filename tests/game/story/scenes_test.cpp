/*
 * Stages story scenes on a small level or plays a real one, drives the player with short scripts
 * and checks what holds during a scene, at its end and after its level is left. A table of
 * stagings feeds two parameterised tests: one plays each scene through, the other leaves it at
 * three moments and compares a text about the characters, the camera and their states with the
 * text from a run without the scene. The tests after them look at single scenes, at triggers that
 * pose the god, and at the ride and the text of the credits. Scripts and staged positions belong
 * together: most scenes stand at x 8, and the scripts send her there to set them off.
 */
#include <algorithm>

#include "drive/on_screen.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/graphic.h"
#include "engine/graphics/camera.h"
#include "engine/tween/object_tweens.h"
#include "game/machines/lifts/elevator_floor_collider.h"
#include "game/story/ending/game_camera_anim.h"
#include "game/story/god/god_tree_movement.h"
#include "game/story/scenery/trees.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/ui_manager.h"
#include "story_test.h"

namespace karn {
namespace {

/// A scene on the least staging that it needs, as an object at (8, 0, 0) or as further lists of the level.
struct Staging {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores. Begin also tells one scene apart by it.
    std::string name;
    // JSON members without the braces round them. They follow the comma that ends kVolume, so this
    // must not be empty.
    std::string object;
    // Members of the level itself, such as a list of machines; may be empty.
    std::string records;
    std::string start;  // what the player does
    // The second test also takes its moments of leaving as shares of this time.
    float seconds = 0;  // by when it is over
    std::string end;    // what holds then
};

// GoogleTest finds this by its signature in the namespace of Staging. It is what gives the
// parameterised tests readable names.
void PrintTo(const Staging& staging, std::ostream* out) {
    *out << staging.name;
}

// On an object at x 8 the box reaches from 6.5 to 9.5, so she is outside at x 0 and inside once
// she gets to 8. The comma at the end lets the members of a scene follow directly.
const std::string kVolume =
    R"("BoxCollider": {"center": [0, 1.4, 0], "size": [3, 3, 3]}, "AudioSource": {}, )";
const std::string kWalkIn = "approach 8 0";
// Two entries of a list without its brackets; the scenes that use it put it inside a "children"
// list.
const std::string kFather = R"({"template": "cast/father"}, {"template": "cast/father_crystal"})";
// Its car goes from the foot at height 0 to the head at height 8, which is why scripts for scenes
// with this lift wait for or expect the player at height 8.
const std::string kLift =
    R"("elevators": [{"name": "lift", "position": [8, 0, 0], "template": { "name": "lift",
    "Elevator": {"moveXform": "car", "audioSource": ".", "targets": ["foot", "head"]}, "AudioSource": {}, "children": [
        {"name": "foot"}, {"name": "head", "position": [0, 8, 0]},
        {"name": "car", "children": [{"template": "kit/floor", "FloorCollider": null, "ElevatorFloorCollider": {"machine": "lift"}}]}]}}])";
// Does not trust the flag for control alone: she also has to walk back out of the volume, and the
// camera has to obey a turn.
const std::string kAllGivenBack = "expect control true \n walk 0 0 \n turn left \n expect direction Left";

// The rows are built from the strings above when the program starts, and objects in one file are
// initialised from top to bottom, so those strings must stay above this table. A new row is run by
// both parameterised tests.
const Staging kScenes[] = {
    {"WakeUp", R"("IGCWakeUp": {})", "", "", 9, kAllGivenBack},
    {"GodLevelStart", R"("IGCGodLevelStart": {})", "", "", 6, kAllGivenBack},
    {"PortalOut",
     R"("IGCPortalOut": {}, "children": [{"name": "Floor4x4IGCPortalOut", "FloorCollider": {}, "FloorFx": {}}])",
     "", "", 8, kAllGivenBack},
    {"CrystalPickUp",
     R"("IGCCrystalPickUp": {"_mesh": "after", "_crystalBefore": "before", "_crystalHolder": "holder", "_crystalGroup": "holder",
            "_godLights": ["glow"], "crystalGlow": "glow", "crystalMergeFx": "glow"},
        "children": [{"name": "after"}, {"name": "before", "SpriteRenderer": {}}, {"name": "holder"}, {"name": "glow", "Light": {}, "ParticleSystem": {}}])",
     "", kWalkIn, 14, kAllGivenBack},
    {"LabB",
     R"("IGCGodShadowLabB": {"alter": ".", "trees": ["tree"]}, "children": [{"template": "cast/tree"}])", "",
     kWalkIn, 9, kAllGivenBack},
    {"FatherDisappear",
     R"("IGCFatherDisappear": {"father": "father", "fatherRenderer": "fatherMesh", "crystal": "fatherCrystal",
            "highlight": "fatherCrystal", "focusMachineName": "entrance"}, "children": [)" +
         kFather + "]",
     "", kWalkIn + "\n until control false 2", 9.5f, kAllGivenBack},
    {"MachineZoomIn", R"("IGCMachineZoomIn": {})",
     R"("rotateMachines": [{"name": "turner", "template": "machines/turner", "position": [8, 0, 0], "enableByPlayer": true}])",
     kWalkIn, 6.5f, kAllGivenBack},
    {"Village", R"("IGCGodShadowVillage": {})", kLift, kWalkIn, 9,
     "expect direction Back \n until player 8 8 0 \n wait 1 \n turn left \n expect direction Right"},
    {"GodDodge", R"("GodShadowTrigger": {"animType": "Dodge", "triggerOnce": true})", "", kWalkIn, 14,
     "expect control true \n expect direction Back"},
    {"GodCrystal", R"("IGCGodShadowCrystal": {})",
     R"("godShadowTriggers": [{"template": "triggers/god_shadow", "position": [4, 0, 0], "triggerOnce": true, "enableObjects": ["scene"]}])",
     "walk 4 0 \n wait 1 \n" + kWalkIn, 9, "until level level_06_02 10"},
    {"FatherDialog",
     R"("GhostFatherTrigger": {"father": "father", "fatherRenderer": "fatherMesh", "crystalFull": "fatherCrystal", "crystalRenderer": "fatherCrystal",
            "_2DGhost": "flatGhost", "lines": [{"imageName": "reunion", "position": "This"}]},
        "children": [{"template": "story/flat_ghost"}, {"children": [{"children": [)" +
         kFather + "]}]}]",
     "", kWalkIn + "\n wait 5 \n tap", 7, "expect control false \n until level level_03_01 10"},
    {"Ending",
     R"("IGCEnding": {"_elevator": "top", "_elevatorMesh": "platform", "_elevatorRenderers": ["platform"], "_elevatorTop": "top",
            "_father": "father", "_fatherPS": "dust", "_bg": "shaft"},
        "children": [{"template": "cast/father"}, {"name": "top", "ElevatorMineTopFx": {"_gear": "."}}, {"name": "platform", "MeshRenderer": {"mesh": {"box": 1}}},
            {"name": "dust", "ParticleSystem": {}}, {"name": "shaft", "children": [{"name": "tile"}, {"name": "bottom"}]}])",
     "", "", 40, "expect screen credits \n until screen start 200 \n expect level none"},
};

class Scenes : public StoryTest {
protected:
    /// All that a scene could leave on those who outlive the level, but for the god's looks, which stay.
    static std::string Company() {
        std::string text;
        const auto note = [&text](const Object& object) {
            // Place, facing and size go into one vector to keep the text short. The small offset
            // moves round values off zero: without it, tiny errors about 0 could print as 0.0 in
            // one run and -0.0 in the other.
            const Vec3 at = object.position() + object.forward() + object.worldScale() + Vec3::All(0.013f);
            // The parent is noted too, since a scene may hang one of them on something else and
            // has to put it back.
            text += Format("{} under {}: {} {:.1f} {:.1f} {:.1f}\n", object.name,
                           object.parent() ? object.parent()->name : "nothing", object.activeByItself(), at.x,
                           at.y, at.z);
        };
        // The attacher is taken with at(0), so a stage without a GameCameraAnim throws here and
        // does not pass unnoticed.
        for (const Ref<Object>& object :
             {Ref<Object>(TheGod().object()), Ref<Object>(TheGirl().object()), TheGirl().arrowMove,
              Ref<Object>(TheCamera().CurCamera().object()), FindAll<GameCameraAnim>().at(0)->attacher})
            note(*object);
        // What a position does not show: the poses, whether her animator runs, whether lifts may
        // use the camera, and the field of view.
        return text + Format("{} {} {} {} {:.1f}", TheGod()._rig->Get<Animator>()->stateName(),
                             TheGirl().anim->stateName(), TheGirl().anim->switchedOn(),
                             StateMachine::Instance().elevatorEnabledCamera, TheCamera().GetPerspFOV());
    }

    // Goes through the normal way of leaving a level, fade included, and then describes who is
    // left. Both texts that are compared come from here, so they are taken at the same point after
    // a load.
    std::string CompanyAfterLoadingAPlainLevel() {
        Provide(
            "levels/plain.json",
            R"({"levelName": "plain", "envType": "Lab", "chapterId": 4, "cameraEnabled": true, "hasLight": true,
            "entrance": {"name": "entrance", "template": "exits/entrance"}})");
        // The destination is set first, because the call that fades out and loads is not told
        // which level to load.
        LevelManager::Instance().SetDestination(Load<LevelData>("plain"));
        LevelManager::Instance().FadeOutAndLoadLevel({}, false, kClear);
        // The extra four seconds let the arrival come to rest; what still moved then could differ
        // from run to run.
        Drive("until level plain \n until control true \n wait 4");
        return Company();
    }
};

class EveryScene : public Scenes, public testing::WithParamInterface<Staging> {
protected:
    // Puts the scene of this parameter at x 8 and does what starts it. It can be called again in
    // the same test, as it plays the stage anew.
    void Begin() {
        const Staging& scene = GetParam();
        PlayStage(scene.records, R"({"name": "scene", "position": [8, 0, 0], "template": {)" + kVolume +
                                     scene.object + "}}");
        // Has to come after the stage is played and before she walks in, so that the scene finds
        // her without her light.
        if (scene.name == "CrystalPickUp") TheGirl().SetHasLight(false);
        Drive(scene.start);
    }
};

TEST_P(EveryScene, RunsToItsEndAndGivesBackWhatItShould) {
    Begin();
    // Counted from the end of the start script, so time spent in that script is not part of it.
    RunSeconds(GetParam().seconds);
    Drive(GetParam().end);
}

TEST_P(EveryScene, LeavesNothingBehindWhenItsLevelIsLeftHalfway) {
    PlayStage();
    // The measure to compare with: the same load, but from a stage on which no scene has run.
    const std::string untouched = CompanyAfterLoadingAPlainLevel();
    // Just begun, midway and near the end. For a scene of 14 seconds that is after about 0.4, 5.6
    // and 11.2 seconds.
    for (const float share : {0.03f, 0.4f, 0.8f}) {
        Begin();
        RunSeconds(GetParam().seconds * share);
        // Each comparison also loads the plain level, so the next round starts from there and not
        // from the abandoned scene.
        EXPECT_EQ(CompanyAfterLoadingAPlainLevel(), untouched) << "left at " << share;
    }
}

INSTANTIATE_TEST_SUITE_P(Story, EveryScene, testing::ValuesIn(kScenes), testing::PrintToStringParamName());

TEST_F(Scenes, APauseHoldsASceneAndItRunsOnlyOnce) {
    PlayStage("", R"({"position": [8, 0, 0], "template": {)" + kVolume + R"("IGCGodShadowLabB": {}}})");
    // The pause of 20 seconds is longer than the 9 in which this scene is over in the table. Had
    // it run on meanwhile, she would have control again three seconds after Play.
    Drive("approach 8 0 \n press Pause \n wait 20 \n press Play \n wait 3 \n expect control false");
    // Walking out and in again would take control away a second time if the scene could repeat.
    Drive("until control true 8 \n walk 0 0 \n walk 8 0 \n wait 1 \n expect control true");
}

TEST_F(Scenes, TheGardenGodFacesTheCameraAndFleesFromATurn) {
    PlayStage("", R"({"position": [8, 0, 0], "template": {)" + kVolume + R"("IGCGodShadowGarden": {}}})");
    // The turn comes before the walk, so that he appears to a camera that already looks from the
    // right and must face it there.
    Drive("turn right \n walk 8 0 \n wait 1");
    EXPECT_TRUE(TheGod().enabled());
    EXPECT_EQ(TheGod().igcGarden(), 1);
    EXPECT_THAT(TheGod().object().forward(), IsAt(kRight));
    Drive("turn left");
    EXPECT_FALSE(TheGod().enabled());
}

TEST_F(Scenes, TheHeadStatuesOpenTheWayAndKeepTheCamera) {
    // Ends with the brace that closes the whole object, so it goes after a name. Both colliders
    // start switched off, and at height 30 they are out of her way.
    const std::string shut = R"("position": [0, 30, 0], "template": {"BoxCollider": {"enabled": false}}})";
    // "missing" names no object; the scene has to get past it and still raise the head.
    PlayStage("", R"({"position": [8, 0, 0], "template": {)" + kVolume +
                      R"("IGCHeadStatue": {"targetNames": ["head", "missing"], "distance": [0, 5, 0]}}},
        {"name": "head"}, {"name": "HeadStatueFloorCollider", )" +
                      shut + R"(, {"name": "GhostVillage", )" + shut);
    Drive("walk 8 0 \n wait 4.5 \n expect control true");
    // Raised by exactly the scene's distance from where it stood.
    EXPECT_THAT(InLevel("head").position(), IsAt({0, 5, 0}));
    EXPECT_TRUE(InLevel("GhostVillage").Get<BoxCollider>()->switchedOn());
    // Both have to be off, although she has control again.
    EXPECT_FALSE(TheCamera().cameraEnabled || TheCamera().followEnabled);
}

TEST_F(Scenes, TheIntroRidesItsLiftAndThenShowsThePapers) {
    PlayStage(kLift + R"(, "paperDialogs": [{"template": "story/paper", "position": [-8, 0, 0]}])");
    // She is on the lift before the scene exists. Its volume then appears around her, so it starts
    // without a walk.
    TheGirl().object().SetPosition({8, 0, 0});
    RunFrames(3);
    Make(R"({"position": [8, 0, 0], )" + kVolume + R"("IGCIntro": {}})");
    Drive("wait 1 \n expect control false");
    // The papers are hidden during the ride and are back at full size after it.
    EXPECT_EQ(InLevel("group").localScale(), kZero);

    // The 8 in the middle is the height of the lift's head, so she has been carried up; the 3 is
    // her step off it.
    Drive("until control true 30 \n expect player 8 8 3");
    EXPECT_EQ(InLevel("group").localScale(), kOne);
    EXPECT_FLOAT_EQ(TheCamera().GetPerspFOV(), 40);
    EXPECT_EQ(TheGirl().arrowMove->parent(), TheGirl().arrowOffset);
}

TEST_F(Scenes, TheLabsBarOnLiftsEndsWithItsLevel) {
    PlayStage("", R"({"position": [8, 9, 0], "template": {)" + kVolume + R"("IGCGodShadowLabA": {},
        "children": [{"name": "liftFloor", "BoxCollider": {}, "ElevatorFloorCollider": {}}]}})");
    // Raised by hand, so the floor needs no lift that really moves.
    InLevel("liftFloor").Get<ElevatorFloorCollider>()->OnMoveStarted.Raise();
    Drive("expect control false \n until control true 3.5");
    EXPECT_TRUE(TheGod().igcLab());
    // Control comes back, but the bar on the camera stays for the rest of the level; the restart
    // below has to lift it.
    EXPECT_FALSE(TheCamera().cameraEnabled || StateMachine::Instance().elevatorEnabledCamera);

    Drive("restart");
    EXPECT_TRUE(StateMachine::Instance().elevatorEnabledCamera);
    EXPECT_TRUE(TheGod().enabled()) << "nothing hides him";
    EXPECT_FALSE(TheGod().igcLab()) << "but his pose begins anew";
}

TEST_F(Scenes, TheTreeGodEmergesAndFollowsHerHeightOnlyWhileHeClimbs) {
    PlayStage("", R"({"position": [8, 0, 0], "template": {)" + kVolume + R"(
        "TreeGodStartTrigger": {"godShadowTrigger": "watch"}, "children": [{"name": "watch", "GodShadowTrigger": {}}]}},
        {"position": [-8, 0, 0], "template": {)" +
                      kVolume +
                      R"("ShadowFollowTrigger": {"followOffset": 5, "checkFollowAnimation": true}}})");
    // Seven seconds for him to emerge, then on to the trigger at x -8. With checkFollowAnimation
    // set, he must stay at height 0 there until he climbs.
    Drive("walk 8 0 \n wait 7 \n walk -8 0 \n wait 3");
    EXPECT_EQ(TheGod().object().Get<GodTreeMovement>()->positioner->localPosition().y, 0);
    EXPECT_EQ(TheGod().object().position().y, 0);

    TheGod().SetClimb(true);
    RunSeconds(12);
    // She stands at height 0, so following her with an offset of 5 ends at 5.
    EXPECT_NEAR(TheGod().object().position().y, 5, 0.1f);
}

TEST_F(Scenes, ALoadStopsHisFollowSinkAndGrabButLeavesHimShownAndEmerged) {
    PlayStage("", R"({"position": [8, 0, 0], "template": {)" + kVolume + R"(
        "TreeGodStartTrigger": {"godShadowTrigger": "watch"}, "children": [{"name": "watch", "GodShadowTrigger": {}}]}},
        {"position": [-8, 0, 0], "template": {)" +
                      kVolume + R"("ShadowFollowTrigger": {"followOffset": 20}}})");
    // This follow trigger does not ask for the climbing pose, so he starts to rise as soon as she
    // enters.
    Drive("walk 8 0 \n wait 7 \n walk -8 0 \n wait 2");
    // These two are assertions because the rest depends on them: had he not moved or grabbed,
    // there would be nothing for the load to stop.
    ASSERT_GT(TheGod().object().position().y, 1) << "he is on his way up";
    ASSERT_EQ(TheGod()._rig->Get<Animator>()->stateName(), "grab");
    // A sink that lasts ten seconds, so the restart comes while it is under way.
    TweenLocalPositionY(TheGod().object(), -100, 10);

    Drive("restart \n wait 3");
    const GodTreeMovement& body = *TheGod().object().Get<GodTreeMovement>();
    EXPECT_TRUE(TheGod().enabled());
    EXPECT_FALSE(TheGod().HasShownWatch());
    EXPECT_EQ(body.positioner->localPosition().y, 0);
    // The body keeps the colour that it has once emerged, though his pose is reset.
    EXPECT_EQ(body.renderer->shownMaterial().GetColor("_Color2"), body.targetColor);
    EXPECT_EQ(TheGod()._rig->Get<Animator>()->stateName(), "hidden") << "a scene may pose him from the start";
    EXPECT_EQ(TheGod().object().position().y, 0);
    // A follow or a sink that outlived the load would have moved him by one of the two readings of
    // his height.
    RunSeconds(5);
    EXPECT_EQ(TheGod().object().position().y, 0) << "he neither follows nor sinks any more";
}

TEST_F(Scenes, ADodgeArmsItsCameraTriggerOnlyOnceHeHasShiedAway) {
    PlayStage(R"("godShadowTriggers": [{"template": "triggers/god_shadow_direction", "position": [8, 0, 0],
        "animType": "Dodge", "triggerOnce": true, "directions": ["Back"], "enable": false}])");
    TheGod().SetEnabled(true);
    // A reference to the live list, so the checks below see what the trigger has changed in the
    // meantime.
    const std::vector<CameraDirection>& allowed = StateMachine::Instance().enabledDirections;
    // Three seconds in he is still shying away: control is held, the camera looks from Back, and
    // Back is not yet barred.
    Drive("approach 8 0 \n wait 3 \n expect control false \n expect direction Back");
    EXPECT_TRUE(TheGod().dodge());
    EXPECT_THAT(allowed, testing::Contains(CameraDirection::Back));

    Drive("until control true 20 \n wait 1");
    EXPECT_THAT(allowed, testing::Not(testing::Contains(CameraDirection::Back)));
    // Barring Back also has to take the camera away from it, as it was looking from there.
    EXPECT_NE(Status("direction"), "Back");
    EXPECT_TRUE(TheCamera().cameraEnabled);
    EXPECT_EQ(TheGirl().arrowMove->parent(), TheGirl().arrowOffset);
}

TEST_F(Scenes, AnyOtherOneTimeActionAppliesItsDirectionsOnceAsSheWalksIn) {
    PlayStage(R"("godShadowTriggers": [{"template": "triggers/god_shadow_direction", "position": [8, 0, 0],
        "animType": "Trap", "triggerOnce": true, "directions": ["Left"], "enable": false}])");
    // Not const, since the test itself puts a direction back below.
    std::vector<CameraDirection>& allowed = StateMachine::Instance().enabledDirections;
    Drive("walk 8 0");
    EXPECT_THAT(allowed, testing::Not(testing::Contains(CameraDirection::Left)));

    // Undoes the trigger's work by hand. If it acted on every visit, the second walk would remove
    // Left again.
    allowed.push_back(CameraDirection::Left);
    Drive("walk 0 0 \n walk 8 0");
    EXPECT_THAT(allowed, testing::Contains(CameraDirection::Left));
}

TEST_F(Scenes, HerCrystalSwellsForHisEyeSlowlyAtBothEnds) {
    // The scene is named in enableObjects of the trigger at x 4, so she has to cross that one
    // before she approaches the scene at 8.
    PlayStage(
        R"("godShadowTriggers": [{"template": "triggers/god_shadow", "position": [4, 0, 0], "enableObjects": ["scene"]}])",
        R"({"name": "scene", "position": [8, 0, 0], "template": {)" + kVolume +
            R"("IGCGodShadowCrystal": {}}})");
    Drive("walk 4 0 \n wait 1 \n approach 8 0 \n until control false 2");
    std::vector<float> scales;
    // Five seconds of frames, enough to hold the whole swell; where it lies in them is worked out
    // afterwards.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        RunFrames(1);
        scales.push_back(TheGirl().arrowMove->localScale().x);
    }
    // From 10 to 15 in a fifth of a second, after she has held it up at 10.
    size_t from = std::ranges::find_if(scales, [](float scale) { return scale > 12; }) - scales.begin();
    // Without a scale above 12 the search ends past the last sample, and the loops below would
    // have nothing to start from.
    ASSERT_LT(from, scales.size());
    // From the sample that passes 12, which is inside the swell, one index goes back to where it
    // still was 10 and the other on to where it has reached 15.
    size_t to = from;
    while (from > 0 && scales[from] > 10.001f) --from;
    while (to < scales.size() && scales[to] < 14.999f) ++to;
    // The steps read one sample beyond their own index, up to this one, so it must lie within the
    // list.
    ASSERT_LT(to, scales.size());
    std::vector<float> steps;
    for (size_t frame = from; frame < to; ++frame) steps.push_back(scales[frame + 1] - scales[frame]);
    // Two frames of slack, as both ends fall somewhere between two samples.
    ASSERT_NEAR(static_cast<float>(steps.size()) * kFrame, 0.2f, 2 * kFrame);
    const float fastest = std::ranges::max(steps);
    // An even swell would have steps of equal size, about 0.42 each over twelve frames, and fail
    // here and in the next line. Both ends must be slower than half the peak.
    EXPECT_LT(steps.front(), fastest / 2);
    EXPECT_LT(steps.back(), fastest / 2);
}

TEST_F(Scenes, TheEndingsDaylightFadesInWithTheCredits) {
    PlayLevel("level_06_02");
    // Kept by reference, so the later readings show its present colour.
    const Material& beam = MaterialOf(InLevel("beam"));
    Drive("wait 20");
    // Still fully clear after 20 seconds; the fade belongs to the credits and not to the start of
    // the level.
    EXPECT_EQ(beam.color().a, 0);
    Drive("until screen credits \n wait 7.1");
    EXPECT_EQ(beam.color().a, 1);
}

TEST_F(Scenes, TheCreditsRideKeepsHerWellInFromTheEdgeOfANarrowScreen) {
    // Set before the restart, so that the engine comes up with this screen and the level is played
    // on it.
    host.displaySize = {960, 720};
    RestartEngine();
    PlayLevel("level_06_02");
    Drive("until screen credits \n wait 8");
    const Camera& lens = GameCamera::Instance().CurCamera();
    // Viewport x runs from 0 at the left edge to 1 at the right. With a tenth taken off for the
    // disc, 0.08 remains, about 77 of the 960 pixels.
    EXPECT_GT(lens.WorldToViewport(TheGirl().object().position()).x, 0.18f)
        << "her disc reaches a tenth of it further";
}

/// The boxes of the letters and pictures that the credits draw now.
std::vector<Area> InkOfCredits() {
    // A list of its own: the graphics are drawn into it only to be measured.
    DrawList ink;
    for (const Ref<Graphic>& graphic : UIManager::Instance().creditScreen->object().GetAllBelow<Graphic>()) {
        if (graphic->IsLive()) graphic->Draw(ink, kWhite);
    }
    std::vector<Area> boxes;
    for (const DrawList::Quad& quad : ink.quads()) {
        // Starts from a real corner and not from zero, which would stretch every box to the
        // origin. All corners are then joined in, so their order does not matter.
        Area box{quad.corners[0], quad.corners[0]};
        for (const Vec2 corner : quad.corners) {
            box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
            box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
        }
        boxes.push_back(box);
    }
    return boxes;
}

TEST_F(Scenes, TheCreditsKeepClearOfHerRideAtEveryScreenShape) {
    for (const Vec2 display :
         {Vec2{1024, 768}, Vec2{1280, 800}, Vec2{1280, 720}, Vec2{2340, 1080}, Vec2{2560, 1080}}) {
        // The engine starts anew for each shape, as in the test above, and the level is played
        // from its beginning.
        host.displaySize = display;
        RestartEngine();
        PlayLevel("level_06_02");
        Drive("until screen credits");
        // Across, from the edge of her platform to the nearest line that passes at her height; less than
        // nothing where one runs over her.
        float closest = INFINITY;
        // Looks every half second for as long as the credits last, since both she and the lines
        // may move.
        for (float second = 0; second < UIManager::Instance().creditScreen->duration(); second += 0.5f) {
            Drive("wait 0.5");
            const std::optional<Area> seen = OnScreen(TheGirl().object(), TheCamera().CurCamera());
            ASSERT_TRUE(seen) << "she is behind the camera";
            // Her box is in fractions of the screen; multiplied by its size it can be compared
            // with the boxes of the credits.
            const Area her{seen->min * ScreenSize(), seen->max * ScreenSize()};
            for (const Area& line : InkOfCredits()) {
                // A line wholly above or below her cannot touch her at this moment, however near
                // it is sideways.
                if (line.max.y < her.min.y || line.min.y > her.max.y) continue;
                // The larger of the gaps on her two sides. If she spans 400 to 460, a line from
                // 500 to 800 gives 40 and -400, so 40; one from 450 gives -10 and -400, so -10, an
                // overlap.
                closest = std::min(closest, std::max(line.min.x - her.max.x, her.min.x - line.max.x));
            }
        }
        EXPECT_GT(closest, 20) << display.x << "x" << display.y;
        // If no line was ever level with her, the value is still infinite and would pass the check
        // above; this one catches that.
        EXPECT_LT(closest, ScreenSize().x) << "no line passed her";
    }
}

TEST_F(Scenes, TheGodsHandsLetGoAndGripAgainAsSheCrossesHisTriggers) {
    PlayStage(
        R"("godShadowTriggers": [
        {"template": "triggers/god_shadow", "position": [4, 0, 0], "animType": "Watch", "triggerOnce": true, "disableObjects": ["gate", "trees_back"]},
        {"template": "triggers/god_shadow", "position": [8, 0, 0], "animType": "Retract"},
        {"template": "triggers/god_shadow", "position": [12, 0, 0], "animType": "Grab"}])",
        R"({"name": "gate"}, {"name": "trees_back", "template": "cast/moving_trees", "position": [0, -46, -30]})");
    // Seven seconds let him finish his watch, so the checks below find it shown and already over.
    Drive("walk 4 0 \n wait 7 \n expect direction Back");
    EXPECT_TRUE(TheGod().enabled() && TheGod().HasShownWatch() && !TheGod().watch());
    EXPECT_FALSE(InLevel("gate").activeByItself());
    // The trees are named in disableObjects just like the gate, but must stay active.
    EXPECT_TRUE(InLevel("trees_back").activeByItself());

    const TreeBranchesController& gripped = *InLevel("middle").Get<TreeBranchesController>();
    Drive("walk 8 0 \n wait 2.2");
    EXPECT_TRUE(TheGod().retract());
    // Letting go means both that the branches are withdrawn and that they no longer swing.
    EXPECT_FALSE(gripped.shouldShowBranches || gripped.shouldSwing);
    Drive("walk 12 0 \n wait 2.5");
    EXPECT_FALSE(TheGod().retract());
    // The same trees as before take hold again, with their sound; the grip is not lost for good by
    // the retreat.
    EXPECT_TRUE(gripped.shouldSwing);
    EXPECT_TRUE(Sounding("god_hands_on"));
}

}  // namespace
}  // namespace karn
