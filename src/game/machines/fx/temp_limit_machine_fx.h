#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class LimitMachine;
class LimitPlatform;

/// Colours the centres of a limit machine's platforms: by whether more can come out, and black where the
/// player is in the way. During a turn the platform that is next sparkles.
class TempLimitMachineFx : public Behaviour {
public:
    Ref<LimitMachine> limitMachine;
    Color startColor = kWhite;  // only white shows an expanded platform as lit
    Color disableColor = kGrey;

    void Describe(Fields& fields) override;

    void Init() { currentColor = startColor; }
    void CheckExpandedPlatformEffects(bool expandedAll);
    /// The flash of a machine that refuses to be switched on.
    void ShowAgainstPowerGhost();

    /// None outside the row.
    Ref<LimitPlatform> GetPlatform(int index) const;
    bool GetPlatformExpanded(int index) const;

private:
    void OnEnabled() override;
    void PhysicsTick() override { ChecBlockedPlatforms(); }

    void CameraRotatingEvent();
    void CameraStoppedEvent();
    void CheckMove();
    bool ChecBlockedPlatforms();
    void SetCentersColor(int index, Color color, bool expanded, bool desaturation = false);
    int PlatformCount() const;

    bool inited = false;
    bool willMove = false;
    int objectIntersectWithPlayer = -1;
    Color currentColor = kClear;
};

}  // namespace karn
