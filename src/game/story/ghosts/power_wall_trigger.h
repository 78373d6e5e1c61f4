#pragma once

#include <vector>

#include "game/core/level/object_data.h"
#include "game/core/state_machine.h"

namespace karn {

/// Retired: the camera raises the power walls. A level that still places one is told so at every contact.
class PowerWallTrigger : public Behaviour {
public:
    bool useOnce = true;
    std::vector<CameraDirection> enableWalls;

    void Describe(Fields& fields) override;
    /// Its action, retired with it.
    void DoIt() {}

private:
    void OnVolumeEntered(Collider& col) override;
};

class PWTriggerData : public ObjectData {
public:
    bool useOnce = true;
    std::vector<CameraDirection> enableWalls;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<PowerWallTrigger>(go, "PowerWallTrigger");
    }
};

}  // namespace karn
