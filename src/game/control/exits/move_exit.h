#pragma once

#include <string>
#include <vector>

#include "game/control/exits/exit.h"

namespace karn {

/// The lift exit. It sinks with the player and loads its destination, or without one the next chapter. The
/// level that it leaves is only hidden.
class MoveExit : public CollectableExit {
public:
    Ref<Object> disabledMesh;  // shown while it is locked
    Ref<Object> upperMesh;     // shown while it waits, open, at the top
    Ref<Object> lowerMesh;     // or at the far end
    /// One is switched on for each paper found. `Init` finds them, from the names, under the exit's parent.
    std::vector<Ref<Object>> enableObjects;
    std::vector<std::string> enableObjectNames;

    void Describe(Fields& fields) override;
    void Init() override;
    void OnVolumeEntered(Collider& col) override;
    void OnVolumeExited(Collider& col) override;
    void GoToDestination() override;
    void RefreshAllowPass() override;

private:
    Routine TripRoutine();
    void CompleteMove();
    Routine GoBack();

    RoutineId _goBackRoutine;
};

class MoveExitData : public ExitData {
public:
    int collectablesNeeded = 0;
    std::vector<std::string> enableObjectNames;

    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<MoveExit>(go, "MoveExit"); }
};

}  // namespace karn
