/*
 * Plays the game through a Driver on the engine of the base class. PlaySmallLevel builds JSON for
 * PlayLevel, which starts the game, checks the level and has the driver enter it. Drive sends its
 * commands to that same driver, so a start must come first.
 */
#include "support/game_test.h"

#include "drive/content_check.h"
#include "drive/script.h"
#include "engine/content/object_search.h"
#include "game/control/player/char_player.h"
#include "game/core/level/level_manager.h"
#include "game/game.h"

namespace karn {
namespace {

std::string CommaSeparated(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        // The separator depends on the list so far, not on the index: "", "a", "b" gives "a, b",
        // with no stray comma to break the JSON.
        if (!item.empty()) list += (list.empty() ? "" : ", ") + item;
    }
    return list;
}

}  // namespace

void GameTest::Start() {
    // A driver means an earlier start, so that engine has to quit and be replaced; the first call
    // uses the constructor's.
    if (driver) {
        engine->Quit();
        RestartEngine();
    }
    StartGame();
    driver.emplace(*engine);
}

void GameTest::Boot() {
    Start();
    driver->Await("the start menu", [] { return !TappableButtons().empty(); });
}

void GameTest::PlayLevel(std::string_view level) {
    Start();
    const bool speltOut = Contains(level, "{");
    const std::string file(speltOut ? "test_level" : level);
    if (speltOut) Provide("levels/test_level.json", std::string(level));
    CheckLevel(file);
    driver->EnterLevel(file);
}

void GameTest::PlaySmallLevel(SmallLevel level) {
    if (!level.tiles.empty()) {
        level.objects.push_back(Format(
            R"({{"name": "tiles", "template": {{"children": [{{"template": "kit/floor", "at": [{}]}}]}}}})",
            level.tiles));
    }
    // Always added, so the comma after the entrance below is never left trailing.
    level.fields.push_back(Format(R"("objects": [{}])", CommaSeparated(level.objects)));
    PlayLevel(Format(R"({{"envType": "{}", "enabledDirections": [{}], "cameraEnabled": true,
        "cameraPerspTilt": [27, 0, 0], "entrance": {{"name": "entrance", "template": "exits/entrance"}}, {}}})",
                     level.envType, level.directions, CommaSeparated(level.fields)));
}

void GameTest::Drive(std::string_view script) {
    for (const Command& command : ParseScript(script, KARN_SOURCE_DIR "/tests/walkthroughs/(test)")) {
        try {
            // Without a driver, value() throws std::bad_optional_access, which the handler below
            // doesn't catch.
            command.run(driver.value());
        } catch (const DriveFailure& failure) {
            throw DriveFailure(Format("{}: {}", command.place, failure.what()));
        }
    }
}

Vec3 GameTest::PlayerPosition() {
    return CharPlayer::Instance().object().position();
}

Object& GameTest::InLevel(std::string_view name) {
    Object* found = FindBelow(*LevelManager::Instance().CurLevelTop(), name);
    if (!found) throw DriveFailure(Format("the level has no \"{}\"", name));
    return *found;
}

}  // namespace karn
