// A record's settings reach its behaviour by name, so one that the behaviour does not list is lost without a
// word. Here records are applied and captured again.

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/system/service.h"
#include "game/control/records.h"
#include "game/core/level/level_data.h"
#include "game/core/sound/music_trigger.h"
#include "game/machines/records.h"
#include "game/story/records.h"
#include "game/ui/records.h"
#include "story_test.h"

namespace karn {
namespace {

/// Each setting of the machines and the story, away from its default.
constexpr const char* kSampler = R"({
    "offsetMachines": [{"template": "machines/slider", "moveSelf": true, "moveSpeed": 2, "useEaseCurve": true, "easeType": "Linear",
        "followObjectNames": ["a"], "blockObjectNames": ["b"], "blockByPlayer": true, "priority": 3, "enableByPlayer": true,
        "defaultEnabledState": true, "controllerEnabledState": false, "indexLoop": "Bounce", "stardId": 1, "targetOffsets": [[8, 0, 0]]}],
    "rotateMachines": [{"template": "machines/turner", "rotateAxis": "Z", "flipDirection": true, "moveXformPos": [1, 2, 3]}],
    "visMachines": [{"template": "machines/vanisher", "visibleInRotation": false, "blendTransparency": false}],
    "pendulumMachines": [{"template": "machines/pendulum", "length": -5}],
    "targetMachines": [{"template": "machines/button", "moveMethod": "Rotate", "moveType": "BouceBack", "moveOffset": [0, 90, 0], "moveXformPos": [1, 2, 3]}],
    "elevators": [{"template": "lifts/lift", "startTargetId": 1, "activatorEnabled": false, "useOnce": true, "moveType": "HFirst",
        "activatorPos": [[1, 0, 0], [2, 0, 0]], "targetPos": [[0, 1, 0], [0, 2, 0]], "cameraSettings": [{"ignore": true}, {"fieldOfView": 20}]}],
    "treeElevators": [{"template": "lifts/tree_lift", "defaultEnabledState": false, "moveDist": 3}],
    "particleTriggers": [{"template": "fx/torch", "particlePosition": [1, 2, 3]}],
    "paperDialogs": [{"template": "story/paper", "triggerOnce": false, "colliderSize": [1, 2, 3], "chapterName": "chapter_2", "imageName": "paper_3"}],
    "ghostDialogs": [{"template": "story/ghost_dialog", "triggerOnce": false, "moveExitName": "lift", "lines": [{"imageName": "ask_father", "size": 2}]}],
    "godShadowTriggers": [{"template": "triggers/god_shadow_direction", "directions": ["Left"], "enable": false, "animType": "Trap",
        "triggerOnce": true, "enableObjects": ["a"], "disableObjects": ["b"]}],
    "expressionTriggers": [{"template": "triggers/expression", "useOnce": true, "stopPlayer": true, "expression": "Speak"}],
    "pwTriggers": [{"template": {"PowerWallTrigger": {}}, "useOnce": false, "enableWalls": ["Left"]}],
    "pwGhosts": [{"template": "cast/wall_ghost", "localPosition": [1, 2, 3], "localEulerAngles": [0, -20, 0], "localScale": 2}],
    "fatherTriggers": [{"template": {"IGCFatherDisappear": {}}, "enablePowerWall": "Left", "struggleType": "B"}]})";

/// Not captured at all, or only from the objects that a load finds by these names.
constexpr std::string_view kNotCaptured[] = {"template", "meshIds", "focusMachineName", "enableObjectNames",
                                             "disableObjectNames"};

/// A name or a list that is left out keeps the template's, and angles come back within one turn.
bool ComesBack(const Value& given, const Value& captured) {
    // Empty text passes whatever was captured for it, while other text has to match letter for
    // letter, so an enum setting such as "Bounce" has to be written back under the same name.
    if (given.kind == Value::kText) return given.text.empty() || given.text == captured.text;
    // The remainder drops whole turns: a wall ghost's angle given as -20 may be read back as 340,
    // the difference is -360 and its remainder 0. It applies to plain numbers as well as angles. A
    // list left empty also ends here, so what was captured for it is not looked into.
    if (given.items.empty()) return std::abs(std::remainder(given.number - captured.number, 360)) < 0.01;
    // The form with four iterators also compares lengths, so a list that lost an entry fails.
    // Nested lists recurse: targetOffsets goes down twice before it reaches the 8 in [[8, 0, 0]].
    return std::equal(given.items.begin(), given.items.end(), captured.items.begin(), captured.items.end(),
                      ComesBack);
}

// Both sides of the comparison go through the same Describe, which gives them the same keys.
Value SettingsOf(ObjectData& record) {
    return Fields::Capture([&record](Fields& fields) { record.Describe(fields); });
}

// Makes an object from each record, reads a second record back from that object and compares the
// two key by key. An empty list passes without a check.
template <class Record>
void ExpectToComeBack(std::vector<Record>& records) {
    for (ObjectData& record : records) {
        Object& placed = record.CreateObject();
        SCOPED_TRACE(placed.name);
        // Starts from the defaults, so a setting that GetData misses keeps its default here and
        // differs from the sampler's value.
        Record capture;
        capture.GetData(placed);
        // The object is gone before the comparison and before the next record places its own; the
        // check below rests only on what the capture holds.
        DestroyNow(placed);
        EXPECT_TRUE(capture.GetStatus());

        const Value given = SettingsOf(record);
        const Value captured = SettingsOf(capture);
        // Goes by the keys of the given record. Both records are of one type, which is why the key
        // can be looked up in the capture without a test for null.
        for (const std::string& key : given.keys) {
            if (std::count(std::begin(kNotCaptured), std::end(kNotCaptured), key) != 0) continue;
            EXPECT_TRUE(ComesBack(*given.Find(key), *captured.Find(key)))
                << key << ": " << given.Find(key)->Canonical() << " came back as "
                << captured.Find(key)->Canonical();
        }
    }
}

using Records = StoryTest;

TEST_F(Records, OfEveryLevelGiveTheirSettingsBack) {
    PlayStage();
    std::vector<std::string> names = Service<Library>().List(LevelData::kFolder, LevelData::kExtension);
    // The sampler is provided after the folder was listed, so its name has to be added by hand.
    Provide("levels/sampler.json", kSampler);
    names.emplace_back("sampler");

    // The fold calls the check for one list after another, each with its own record type. A kind
    // of record left out of the call below is not tested.
    const auto check = [](auto&... kinds) { (ExpectToComeBack(kinds), ...); };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LevelData& level = Load<LevelData>(name);
        check(level.chapterExits, level.moveExits, level.blendExits, level.paperDialogs, level.ghostDialogs,
              level.offsetMachines, level.rotateMachines, level.visMachines, level.elevators, level.machines,
              level.targetMachines, level.pendulumMachines, level.treeElevators, level.camDirectionTriggers,
              level.godShadowTriggers, level.cameraZoomTriggers, level.musicTriggers, level.particleTriggers,
              level.expressionTriggers, level.tutorialTriggers, level.pwTriggers, level.pwGhosts,
              level.fatherTriggers);
    }
}

}  // namespace
}  // namespace karn
