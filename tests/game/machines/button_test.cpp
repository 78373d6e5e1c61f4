// What she works by stepping on it or near it: buttons, the machine switch, torches and fires.

#include "game/machines/kinds/target_machine.h"
#include "machine_test.h"

namespace karn {
namespace {

class ButtonTest : public MachineTest {
protected:
    /// A button behind the entrance, and a step three tiles to its right.
    void PlayButton(const std::string& settings, const std::string& tiles = "",
                    const std::string& machines = "", const std::string& objects = "") {
        // The settings begin with a field, while the texts for further machines and objects are
        // appended to finished lists and must begin with a comma.
        Play(
            {.machines =
                 R"("targetMachines": [{"name": "button", "template": "machines/button", "position": [0, 0, 4],
                     "followObjectNames": ["step"], "easeType": "InOutQuad", )" +
                 settings + "}]" + machines,
             .objects =
                 R"({"name": "step", "template": "machines/button_platform", "position": [12, 0, 0]})" +
                 objects,
             .tiles = tiles});
    }

    // Moves the step from x = 12 to x = 4, where it closes the gap beside the entrance.
    static inline const std::string kSlides = R"("moveOffset": [-8, 0, 0], "moveSpeed": 2)";
    // Must stay below the string it is built from, because inline static members of a class are
    // initialised in the order of their definitions.
    static inline const std::string kBounces = kSlides + R"(, "moveType": "BouceBack")";
};

TEST_F(ButtonTest, SlidesAStepIntoPlaceForGoodAndAPauseHoldsIt) {
    PlayButton(kSlides, "[8, 0, -4], [4, 0, -4]");
    // The position may be read only once the game reports that it is paused; until then the step
    // is still sliding.
    Drive("walk 0 4 \n wait 1.2 \n press Pause \n until play Paused");
    const Vec3 held = At("step");
    EXPECT_TRUE(held.x > 4 && held.x < 12) << held.x;
    Drive("wait 2");
    EXPECT_THAT(At("step"), IsAt(held));

    // She visits the button a second time before crossing, which shows that another press does not
    // send the step back.
    Drive("press Play \n wait 3 \n walk 0 0 \n walk 0 4 \n walk 0 0 \n walk 4 0 \n walk 4 -4");
    EXPECT_THAT(At("step"), IsAt({4, 0, 0}));
    EXPECT_FALSE(InLevel("knob").activeByItself());
}

TEST_F(ButtonTest, BouncesBackWhenSheLeavesEvenAtARun) {
    PlayButton(kBounces, "[0, 0, 8], [0, 0, 12]");
    Drive("walk 0 4 \n wait 3");
    EXPECT_THAT(At("step"), IsAt({4, 0, 0}));
    // The step leaves as soon as she is off the button, so she cannot reach it and is held at the
    // entrance's edge, x = 2.
    Drive("walk 0 0 \n push 4 0 \n wait 2");
    EXPECT_LT(PlayerPosition().x, 2);
    EXPECT_THAT(At("step"), IsAt({12, 0, 0}));

    // Across the button's very edge, so that she is off it again before her hop has landed.
    Drive("walk -1.4 -1.4 \n walk -1.4 4.4 \n walk 1.2 9 \n wait 3");
    EXPECT_THAT(At("step"), IsAt({12, 0, 0}));
    // The same crossing through the middle of the button and back again; three seconds later the
    // step has to be home.
    Drive("walk 0 12 \n walk 0 0 \n wait 3");
    EXPECT_THAT(At("step"), IsAt({12, 0, 0}));
}

TEST_F(ButtonTest, TurnsAboutItsPivot) {
    // The pivot is given relative to the button: (0, 0, 4) + (4, 0, -4) = (4, 0, 0). The step lies
    // 8 to the right of it, and a yaw of 90 degrees turns that into 8 backwards, hence (4, 0, -8).
    PlayButton(R"("moveMethod": "Rotate", "moveOffset": [0, 90, 0], "moveXformPos": [4, 0, -4])");
    Drive("walk 0 4 \n wait 3");
    EXPECT_THAT(At("step"), IsAt({4, 0, -8}));
}

TEST_F(ButtonTest, CarriesHerWhenItMovesItself) {
    // The button rises 4 with her on it, level with the tile at (0, 4, 8), so the walk there
    // succeeds only if she was carried up.
    PlayButton(R"("moveSelf": true, "moveOffset": [0, 4, 0])", "[0, 4, 8]");
    Drive("walk 0 4 \n wait 3 \n expect player 0 4 4 \n walk 0 8");
}

TEST_F(ButtonTest, AWeightHoldsItDownWhileSheCrosses) {
    // The weight starts 8 to the left of the button, and the slider's one offset puts it exactly
    // on top.
    PlayButton(
        kBounces, "[4, 0, -4]",
        R"(, "offsetMachines": [{"name": "slider", "template": "machines/slider", "position": [-8, 0, 4],
                  "followObjectNames": ["weight"], "targetOffsets": [[8, 0, 0]], "defaultEnabledState": true,
                  "easeType": "InOutQuad"}])",
        R"(, {"name": "weight", "template": "machines/weight", "position": [-8, 0, 4]})");
    // Pushing towards the button and going away again must not release it while the weight is
    // there. She crosses on the step at x = 4 and leaves it for the tile at z = -4 before it moves
    // back.
    Drive("turn left \n wait 3 \n push 0 4 \n walk 0 0 \n walk 4 0 \n walk 4 -4");
    EXPECT_TRUE(The<TargetMachine>("button").Moved());
    // The next turn takes the weight off, and with nothing left on the button the step returns.
    Drive("turn left \n wait 3");
    EXPECT_THAT(At("step"), IsAt({12, 0, 0}));
}

TEST_F(MachineTest, TheSwitchTakesAMachineOutOfTheLevelAndPutsItBack) {
    Play({.machines =
              R"("offsetMachines": [{"name": "slider", "template": "machines/slider", "position": [4, 0, 0],
              "followObjectNames": ["ferry"], "targetOffsets": [[8, 0, 0]], "defaultEnabledState": true}])",
          .objects = R"({"name": "ferry", "template": "machines/slider_platform", "position": [4, 0, 0]},
              {"position": [0, 0, 4], "template": {"template": "machines/switch", "MachineSwitch": {"machineNames": ["slider"]}}})"});
    // The first step on the switch takes the slider away, so the turn moves nothing. The ferry
    // keeps its place but is inactive, and she cannot walk onto it.
    Drive("walk 0 4 \n wait 1 \n walk 0 0 \n turn left \n push 4 0");
    EXPECT_FALSE(InLevel("ferry").activeByItself());
    EXPECT_THAT(At("ferry"), IsAt({4, 0, 0}));
    EXPECT_LT(PlayerPosition().x, 2);

    // The second step on the switch brings the slider back in working order: the ferry holds her
    // and the turn carries her 8 to the right.
    Drive("walk 0 0 \n walk 0 4 \n wait 1 \n walk 0 0 \n walk 4 0 \n turn left \n expect player 12 0 0");
}

TEST_F(MachineTest, TorchesAndFiresLightAsSheComesNearAndStayLit) {
    Play({.machines =
              R"("particleTriggers": [{"name": "torch", "template": "fx/torch", "position": [5.7, 0, 1.7]},
                                              {"name": "fire", "template": "fx/fire", "position": [12, 0, 1.7]}])",
          .tiles = "[4, 0, 0], [8, 0, 0], [12, 0, 0]"});
    // Both templates are expected to have a "bowl" with a "lit" child; the pointers are used
    // unchecked, so a renamed child would crash the test rather than fail it.
    const auto lit = [](const char* name) {
        return InLevel(name).FindChild("bowl")->FindChild("lit")->activeByItself();
    };
    EXPECT_FALSE(lit("torch"));
    // At x = 4 she is about 2.4 from the torch and 8.2 from the fire, so just the torch may light.
    Drive("walk 4 0");
    EXPECT_TRUE(lit("torch"));
    EXPECT_FALSE(lit("fire"));
    // Walking back to the entrance takes her away from both, and they have to be burning still.
    Drive("walk 12 0 \n walk 0 0");
    EXPECT_TRUE(lit("torch") && lit("fire"));
}

}  // namespace
}  // namespace karn
