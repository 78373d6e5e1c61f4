#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "game/core/base_behavior.h"
#include "game/core/level/level_data.h"

namespace karn {

class FxParticleTrigger;
class Light;
class ParticleSystem;

/// The altar exit. When the player steps up to it, a token for each paper she has found flies to a pillar.
/// With all of them, or at once where there is no bonus level, a platform rises that takes her down and away.
class BlendExit : public BaseBehavior {
public:
    Ref<LevelData> destination;
    Ref<LevelData> bonusLevel;                 // any level here makes the altar ask for all the papers
    std::vector<Ref<Object>> centerPlatforms;  // the last active one is used
    Ref<Object> collectableHolderTemplate;     // holds an object named "pillar"
    Ref<Object> exitBlocker;
    Ref<Object> exitActivator;
    Ref<Light> spotLight;
    float spotLightMaxRange = 15;
    Ref<ParticleSystem> alterPS;
    std::vector<Ref<FxParticleTrigger>> dustPS;

    void Describe(Fields& fields) override;
    void Init() override;
    /// Walks her to the middle, sinks with her and loads the destination.
    void GoToDestination() { StartRoutine(GoToDestinationRoutine()); }

private:
    void OnEnabled() override;
    void OnVolumeEntered(Collider& col) override;
    void OnVolumeExited(Collider& col) override;

    void InitHolders();
    void GetMeshes();
    void LaunchCollectables();
    void WithdrawCollectables();
    void UpdateExit();
    void SetOpen(bool open);
    void PlaySound(const std::string& name);
    Routine GoToDestinationRoutine();
    void LoadDestination();

    float _collectableHolderRadius = 4.2f;
    float _collectableHolderTargetY = -1;  // where the pillars sink to
    float _entranceAngle = 60;             // the gap in their ring, toward the exit's back
    bool _bonusExit = false;               // leads to `bonusLevel`

    Ref<Object> _centerPlatform;
    Vec3 _centerPlatformPos;
    std::vector<Ref<Object>> _collectableHolders;
    bool _bonusExitTriggered = false;  // it has opened
    std::string _bonusExitTweenId, _spotLightTweenId, _updateTweenId;
};

/// The volume on the open altar's platform that takes the player away.
class BlendExitActivator : public Behaviour {
public:
    Ref<BlendExit> exit;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;
};

/// Lights the glowing parts of an exit.
class ExitFx : public Behaviour {
public:
    Color glowColor = kWhite;
    std::string glowName;  // of the parts, in any case

    void Describe(Fields& fields) override;
    void PlayGlowAnim(float dur, float delay = 0);
};

class BlendExitData : public ObjectData {
public:
    Ref<LevelData> destination;
    Ref<LevelData> bonusLevel;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<BlendExit>(go, "BlendExit"); }
};

}  // namespace karn
