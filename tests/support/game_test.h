#pragma once

#include "drive/driver.h"
#include "support/engine_test.h"

namespace karn {

/// The real game on the real content, played by touches:
///
///     PlayLevel(R"({"cameraEnabled": true, "hasLight": true, "entrance": {...}, "objects": [...]})");
///     Drive("walk 4 0 \n turn left \n expect direction Left");
///
/// Whatever cannot be done ends the test as a failure that names the line.
class GameTest : public EngineTest {
protected:
    /// Starts the game, and waits until the start menu takes touches.
    void Boot();

    /// Starts the game and goes through the menus into a level, given by its name or spelt out as JSON; it
    /// returns when the load has ended. A spelt-out level is called "test_level" unless it has a name.
    /// Called again, it is a new run of the program on the same data folder.
    void PlayLevel(std::string_view level);

    /// A garden with the entrance at the origin and a camera that turns. All texts are JSON.
    struct SmallLevel {
        std::string envType = "Garden";
        std::string directions = R"("Front", "Back", "Left", "Right")";
        std::vector<std::string> fields;   // further fields of the level; empty ones are skipped
        std::vector<std::string> objects;  // records for its "objects"; likewise
        std::string tiles;                 // places of bare tiles: "[4, 0, 0], [8, 0, 0]"
    };
    void PlaySmallLevel(SmallLevel level);

    /// Runs commands of the scripted player, one to a line; tests/drive/README.md lists them.
    void Drive(std::string_view script);

    /// One value of the game's state, as `expect` spells it.
    static std::string Status(std::string_view key) { return ReadStatus().Text(key); }
    static Vec3 PlayerPosition();
    /// The object of that name anywhere in the current level, inactive ones too.
    static Object& InLevel(std::string_view name);

    /// Exists from `Boot` or `PlayLevel` on.
    std::optional<Driver> driver;

private:
    void Start();
};

}  // namespace karn
