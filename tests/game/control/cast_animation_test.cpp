/*
 * Plays the clips of the girl's and the father's scenes and checks that each parameter leads to
 * the animator state meant for it. Her clips must also outlast the waits written into their
 * scenes, and she must be able to walk and to stand idle after every scene. The states are read a
 * few frames after each call, since the animator changes state only as frames pass.
 */
#include <functional>

#include "engine/animation/animator.h"
#include "game/control/player/char_player.h"
#include "support/game_test.h"

namespace karn {
namespace {

using CastAnimationTest = GameTest;

// The fixture fails on an unknown parameter, or on a track that leads to no joint.
TEST_F(CastAnimationTest, EachOfHerClipsOutlastsItsScenesWaitsAndGivesWayToWalking) {
    // One clip of a scene. `play` starts it and returns its length, which must exceed
    // `leastSeconds`; left at 0, the clip need only have some length.
    struct Beat {
        std::string_view state;
        // Takes a member function as readily as a lambda, as the table below uses both.
        std::function<float(CharPlayer&)> play;
        float leastSeconds = 0;
    };
    // Makes a beat out of a bare parameter. Setting it yields no length, so that of "idle" is
    // returned, which only has to pass the bound of 0.
    const auto gesture = [](const char* parameter) {
        return [parameter](CharPlayer& girl) {
            girl.SetBoolAnimAttr(parameter, true);
            return girl.GetAnimDuration("idle");
        };
    };
    // Beats of one scene follow each other directly, with no walk between, so each must be
    // reachable from the one before it. Only the last beat of a scene is followed by walking.
    const std::vector<std::vector<Beat>> scenes = {
        {{"igc_intro_start", &CharPlayer::IGCIntroStartAnim, 1},
         {"igc_intro_walk", &CharPlayer::IGCIntroWalkAnim},
         {"igc_intro_get_crystal", &CharPlayer::IGCIntroGetCrystalAnim}},
        {{"igc_wakeUp", &CharPlayer::IGCWakeUpAnim, 3.2f}},
        {{"surprise", &CharPlayer::CallSurpriseAnim}, {"igc_pickUp", &CharPlayer::IGCPickUpAnim, 7.3f}},
        {{"igc_crystalFly", &CharPlayer::IGCCrystalFlyAnim}},
        {{"igc_god_village_react", &CharPlayer::IGCGodVillage}},
        {{"ghost_talk", gesture("GhostTalk")}, {"igc_portalIn", &CharPlayer::IGCPortalInAnim, 4.4f}},
        {{"igc_portalOut", &CharPlayer::IGCPortalOutAnim, 3.9f}},
        {{"igc_god_start_crystal_come", [](CharPlayer& girl) { return girl.IGCGodStartAnim(2); }}},
        {{"igc_god_start_crystal_left", [](CharPlayer& girl) { return girl.IGCGodDodgeAnim(1); }},
         {"igc_god_start_crystal_right", [](CharPlayer& girl) { return girl.IGCGodDodgeAnim(2); }}},
        {{"igc_god_crystal_eye", &CharPlayer::IGCGodCrystal, 4}},
        {{"ending", &CharPlayer::IGCEndingAnim, 10.7f}},
        {{"ending_hug", &CharPlayer::IGCEndingHugAnim}},
        {{"call_lift", gesture("CallElev")}},
        {{"exit_level", gesture("ExitLevel")}},
    };

    PlayLevel(R"({"entrance": {"name": "entrance", "template": "exits/entrance"},
                  "objects": [{"name": "floor", "template": "kit/floor"}]})");
    CharPlayer& girl = CharPlayer::Instance();
    for (const std::vector<Beat>& scene : scenes) {
        for (const Beat& beat : scene) {
            EXPECT_GT(beat.play(girl), beat.leastSeconds) << beat.state;
            RunFrames(3);
            EXPECT_EQ(girl.anim->stateName(), beat.state);
        }
        // Comes before the walk, so that nothing begun by the last beat goes on behind it.
        girl.KillPlayerAnimRoutine();
        girl.CallMoveAnim();
        RunFrames(3);
        EXPECT_EQ(girl.anim->stateName(), "walk") << "after " << scene.back().state;
        girl.CallIdleAnim();
        RunFrames(3);
        EXPECT_EQ(girl.anim->stateName(), "idle");
    }

    girl.CallJumpAnim();
    RunFrames(3);
    EXPECT_EQ(girl.anim->stateName(), "jump");
    // The call to idle comes while she is still in the jump; by the end of the jump's length she
    // must have come to rest without another call.
    girl.CallIdleAnim();
    RunSeconds(girl.GetAnimDuration("jump"));
    EXPECT_EQ(girl.anim->stateName(), "idle");
}

using FatherAnimationTest = EngineTest;

TEST_F(FatherAnimationTest, AnswersEveryParameterOfHisScenes) {
    Animator& father = *Make(R"({"template": "cast/father"})").Child(0).Child(0).Get<Animator>();
    // Each struggle has its own ending, entered when the parameter is switched off. It must have a
    // length, or the ending would pass unseen.
    for (const std::string kind : {"A", "B", "C"}) {
        father.SetBool("struggle" + kind, true);
        RunFrames(2);
        EXPECT_EQ(father.stateName(), "struggle" + kind);
        father.SetBool("struggle" + kind, false);
        RunFrames(2);
        EXPECT_EQ(father.stateName(), "struggleEnd" + kind);
        EXPECT_GT(father.ClipLength("struggleEnd" + kind), 0);
    }
    // The stages are set in the order of the scene, so "hug" is reached from "wait".
    for (const auto& [stage, state] : {std::pair{1, "wait"}, {2, "hug"}}) {
        father.SetInteger("IGC_Ending_Hug", stage);
        RunFrames(2);
        EXPECT_EQ(father.stateName(), state);
    }
}

}  // namespace
}  // namespace karn
