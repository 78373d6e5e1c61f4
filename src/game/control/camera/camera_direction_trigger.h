#pragma once

#include <string>
#include <vector>

#include "game/control/base_pickable.h"
#include "game/core/level/object_data.h"
#include "game/core/state_machine.h"

namespace karn {

/// What a level says about a direction trigger.
struct DirectionTriggerSettings {
    std::vector<CameraDirection> directions;
    bool enable = true;
    std::vector<std::string> enableObjectNames;
    std::vector<std::string> disableObjectNames;

    void Describe(Fields& fields);
};

/// A volume that allows or forbids camera directions for the rest of the level, and switches objects. It
/// turns the camera away from a direction that it forbids.
class CameraDirectionTrigger : public BasePickable, public DirectionTriggerSettings {
public:
    /// Found by `Init`, from the names, under the trigger's parent.
    std::vector<Ref<Object>> enableObjects;
    std::vector<Ref<Object>> disableObjects;

    void Describe(Fields& fields) override;
    void Init() override;
    void OnPlayerEnter() override;
    void UpdateDirection();
};

class CamDirTriggerData : public ObjectData, public DirectionTriggerSettings {
public:
    void GetData(Object& go) override;
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<CameraDirectionTrigger>(go, "CameraDirectionTrigger");
    }
};

}  // namespace karn
