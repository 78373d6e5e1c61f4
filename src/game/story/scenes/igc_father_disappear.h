#pragma once

#include <string>

#include "game/core/level/object_data.h"
#include "game/core/state_machine.h"
#include "game/story/scenes/story_scene.h"

namespace karn {

class Animator;
class Renderer;

/// What a level says about her father's vanishing.
struct FatherDisappearSettings {
    /// With `B` the whole object slowly spins.
    enum class StruggleType : uint8_t { A, B };

    CameraDirection enablePowerWall = CameraDirection::Front;
    StruggleType struggleType = StruggleType::A;
    std::string focusMachineName;

    void Describe(Fields& fields);
};

/// She reaches her father in his crystal, and he dissolves. In the ghost world's first level the power walls
/// then wake.
///
/// The template holds a volume and the parts below, and stands at the crystal. She stops at the radius of a
/// sphere volume, or halfway into a box. The close-up looks against the crystal's right axis.
class IGCFatherDisappear : public IGCBaseTrigger, public FatherDisappearSettings {
public:
    Ref<Object> father;            // his animator on his first child's first child: "struggleA", "struggleB"
    Ref<Renderer> fatherRenderer;  // "_Limit" dissolves him
    Ref<Renderer> crystal;         // "_refractionAmt"
    Ref<Renderer> highlight;       // its texture slides to (0.3, -0.09)
    Ref<Object> focusMachine;      // the camera glances at it afterwards, if there is one

    void Describe(Fields& fields) override;

    Animator& GetAnim() const;
    void SetStruggleAnimState(StruggleType type, bool state);
    /// The length of the clip in which that struggle ends.
    float GetAnimDur(StruggleType type) const;

private:
    void OnEnabled() override;
    void PlayAnim();
    void FindMachine();
    Routine TriggerRoutine() override;
    void WakePowerWalls();
};
KARN_ENUM_NAMES(FatherDisappearSettings::StruggleType, "A", "B")

class IGCFatherDisappearData : public ObjectData, public FatherDisappearSettings {
public:
    void GetData(Object& go) override;
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<IGCFatherDisappear>(go, "IGCFatherDisappear");
    }
};

}  // namespace karn
