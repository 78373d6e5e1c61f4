#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/system/clock.h"
#include "game/core/level/level_manager.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"

namespace karn {

/// The game, with short ways to look at its interface.
class UiTest : public GameTest {
protected:
    static UIManager& Ui() { return UIManager::Instance(); }

    /// The nearest object of that name below `top`, inactive ones too.
    static Object& Below(Object& top, std::string_view name) {
        Ref<Object> found;
        top.Walk([&](Object& object) {
            if (!found && object.name == name) found = object;
            return !found;
        });
        return *found;
    }
    static Object& InUi(std::string_view name) { return Below(Ui().object(), name); }

    /// Three tiles in a row along x, with the girl on the first. `more` adds to the level's fields.
    void PlayWalkway(std::string_view more = "") {
        PlayLevel("{" + std::string(more) +
                  R"("chapterId": 2, "envType": "Garden", "cameraEnabled": true, "hasLight": true,
            "cameraPerspTilt": [27, 0, 0], "enabledDirections": ["Front", "Back", "Left"],
            "entrance": {"template": "exits/entrance"},
            "objects": [{"template": {"children": [{"template": "kit/floor", "at": [[0, 0, 0], [4, 0, 0], [8, 0, 0]]}]}}]})");
        Drive("until control true");
    }

    /// Waits out the transition, and the elements that arrive late.
    void Settle() {
        driver->Await("the transition to end", [] { return !Ui().IsSwitching(); });
        driver->Wait(0.5f);
    }
};

}  // namespace karn
