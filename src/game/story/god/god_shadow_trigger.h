#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/level/object_data.h"
#include "game/core/state_machine.h"

namespace karn {

class CameraDirectionTrigger;
class MovingBgTrees;

/// What a level says about one of the god's triggers.
struct GodShadowSettings {
    enum class AnimType { Watch, Dodge, Grab, Retract, Trap };

    AnimType animType = AnimType::Watch;
    bool triggerOnce = false;
    std::vector<std::string> enableObjects;
    std::vector<std::string> disableObjects;

    void Describe(Fields& fields);
};

/// A volume that switches named objects and sets off one of the god's actions. A dodge holds the tree groups
/// whose names contain "left" and "right"; a retreat holds "back", and a grab lets go of it.
class GodShadowTrigger : public Behaviour, public GodShadowSettings {
public:
    /// Optional. That of a dodge stays off until the dodge lets the camera turn.
    Ref<CameraDirectionTrigger> camTrigger;

    void Describe(Fields& fields) override;
    void OnVolumeEntered(Collider& col) override;

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnLevelLoaded();
    void OnDodgeTurnCamera();

    bool ArmsCameraTrigger() const { return animType == AnimType::Dodge && camTrigger; }
    void SwitchObjects(const std::vector<std::string>& names, bool active);
    Routine SetAnimation();
    Routine PlayHandsSound(bool areHandsOn, float delay);

    bool FindTrees();
    Ref<MovingBgTrees> FindTreeGroup(std::string_view treeGroupName);
    void HoldTrees(std::string_view treeGroupName);
    void UnholdTrees(std::string_view treeGroupName);

    bool _triggered = false;
    std::vector<Ref<MovingBgTrees>> treeGroups;
};
KARN_ENUM_NAMES(GodShadowSettings::AnimType, "Watch", "Dodge", "Grab", "Retract", "Trap")

class GodShadowTriggerData : public ObjectData, public GodShadowSettings {
public:
    // For the camera direction trigger on the same object, if there is one.
    std::vector<CameraDirection> directions;
    bool enable = true;

    using ObjectData::Describe;
    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<GodShadowTrigger>(go, "GodShadowTrigger");
    }
};

}  // namespace karn
