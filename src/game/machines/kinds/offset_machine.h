#pragma once

#include "engine/content/enum_names.h"
#include "game/machines/camera_driven_machine.h"

namespace karn {

/// What a level says about a machine's targets.
struct OffsetSettings {
    /// What the count does at the ends of the list: wraps round, runs back, or stops.
    enum class IndexLoopMethod : uint8_t { Linear, Bounce, Screw };

    IndexLoopMethod indexLoop = IndexLoopMethod::Linear;
    int stardId = 0;                  // the target that it rests at after a load
    std::vector<Vec3> targetOffsets;  // of the targets after the first, which is the authored pose

    void Describe(Fields& fields);
};

/// A machine that steps through a list of targets, one for each quarter turn. It keeps the count; its kinds
/// say what a target is and move the part there.
class OffsetMachine : public CameraDrivenMachine, public OffsetSettings {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    int TargetIndex() const { return _index; }
    /// From the present target to the one that so many quarter turns to the left would reach.
    Vec3 StepFor(int quarterTurns) const;

protected:
    void SetDefaultStates() override;
    float MoveMachine() override;
    void MoveMachineInst() override;
    void MoveBackMachince() override;

    /// Fills `_targets`, at `Init`.
    virtual void UpdateTargets() {}
    virtual void UpdateIndex();

    Vec3 CurrentTarget() const { return _targets.at(static_cast<size_t>(_index)); }

    int _targetLength = 0;  // the number of offsets, and so the last index
    std::vector<Vec3> _targets;

private:
    int IndexAfter(int quarterTurns, bool& flipped) const;

    static constexpr int kUnplaced = -1;

    int _index = 0;
    int _lastIndex = -1;
    bool _flipped = false;  // a bouncing count runs against the turn
};
KARN_ENUM_NAMES(OffsetSettings::IndexLoopMethod, "Linear", "Bounce", "Screw")

class OffsetMachineData : public CameraDrivenMachineData, public OffsetSettings {
public:
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<OffsetMachine>(go, "OffsetMachine");
    }
};

}  // namespace karn
