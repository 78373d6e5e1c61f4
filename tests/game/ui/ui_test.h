#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/system/clock.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/search.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"

namespace karn {

/// The game, with short ways to look at its interface.
class UiTest : public GameTest {
protected:
    static UIManager& Ui() { return UIManager::Instance(); }

    /// The first object of that name below `top`, inactive ones too.
    static Object& Below(Object& top, std::string_view name) { return *Utils::FindObject(top, name); }
    static Object& InUi(std::string_view name) { return Below(Ui().object(), name); }

    /// Three tiles in a row along x, with the girl on the first. `more` adds to the level's fields.
    void PlayWalkway(std::string_view more = "") {
        PlaySmallLevel({.directions = R"("Front", "Back", "Left")",
                        .fields = {R"("chapterId": 2, "hasLight": true)", std::string(more)},
                        .tiles = "[0, 0, 0], [4, 0, 0], [8, 0, 0]"});
        Drive("until control true");
    }

    /// Waits out the transition, and the elements that arrive late.
    void Settle() {
        driver->Await("the transition to end", [] { return !Ui().IsSwitching(); });
        driver->Wait(0.5f);
    }
};

}  // namespace karn
