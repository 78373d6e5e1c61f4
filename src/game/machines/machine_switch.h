#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "game/core/base_behavior.h"

namespace karn {

/// A floor button that takes whole machines out of the level, with their live platforms, and puts them back.
class MachineSwitch : public BaseBehavior {
public:
    std::vector<Ref<Object>> machines;
    bool defaultState = true;
    /// When given, replaces `machines`; looked for under the switch's parent.
    std::optional<std::vector<std::string>> machineNames;
    Ref<Object> button;
    float buttonPushDepth = 0.4f;
    Color onColor{0, 1, 0, 1};
    Color offColor = kGrey;

    void Describe(Fields& fields) override;
    void OnEnabled() override;

    void SetState(bool state);
    void FlipState() { SetState(!_state); }

private:
    void OnVolumeEntered(Collider& col) override;
    void InitSwitch();
    void MoveButtonBack();

    Vec3 _defaultButtonPos;
    bool _state = true;  // the machines are present
};

}  // namespace karn
