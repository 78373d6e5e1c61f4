#pragma once

#include "game/machines/camera_driven_machine.h"

namespace karn {

/// Shows its moving part only while the world turns, or only while it rests. What is hidden is not ground.
class VisMachine : public CameraDrivenMachine {
public:
    bool visibleInRotation = true;
    bool blendTransparency = true;  // fade "_Alpha" (1 is hidden) instead of switching renderers

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void Init() override;
    /// From this call on, each fade replaces the running ones.
    void OnStart();

protected:
    float MoveMachine() override;

private:
    void InitUpdate();
    void BlendToRotateVis();
    /// Shows or hides the moving part, which ends the move. Returns the seconds it takes.
    float ShowPart(bool state, bool blend);
    /// `callCompleteMove` is cleared by the first fade, which then has the move's end to call.
    float RecurseBlendTrans(Object& go, bool state, bool blend, bool& callCompleteMove);

    std::string _blendId;
};

class VisMachineData : public CameraDrivenMachineData {
public:
    bool visibleInRotation = true;
    bool blendTransparency = true;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<VisMachine>(go, "VisMachine"); }
};

}  // namespace karn
