#pragma once

#include <string>

#include "support/game_test.h"

namespace karn {

/// A small level round the machines under test: the entrance at the origin, and plain tiles.
class MachineTest : public GameTest {
protected:
    struct Level {
        std::string machines;  // the level's lists of machine records
        std::string objects;   // records of further objects
        std::string tiles;     // places of plain tiles: "[12, 0, 0], [16, 0, 0]"
        std::string envType = "Garden";
    };

    void Play(const Level& level) {
        PlaySmallLevel({.envType = level.envType,
                        .fields = {R"("hasLight": true, "cameraFOV": 40)", level.machines},
                        .objects = {level.objects},
                        .tiles = level.tiles});
        Drive("until control true");
    }

    static Vec3 At(std::string_view name) { return InLevel(name).position(); }

    template <class T>
    static T& The(std::string_view name) {
        return *InLevel(name).Get<T>();
    }

    /// Turns the camera round, and returns a moment after the machine has set off.
    template <class Machine>
    void TurnUntilMoving(const Machine& machine, const std::string& side) {
        Drive("hold turn " + side + "\n up 0 \n up 1");
        for (int frame = 0; frame < 120 && !machine.IsMoving(); ++frame) Drive("wait 0.01");
        ASSERT_TRUE(machine.IsMoving());
        Drive("wait 0.1");
    }
};

}  // namespace karn
