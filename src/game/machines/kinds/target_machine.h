#pragma once

#include "engine/content/enum_names.h"
#include "engine/math/color.h"
#include "game/machines/follow_object_machine.h"

namespace karn {

class Light;
class MachineParticleFx;
class Material;
class Renderer;

/// What a level says about a button's move.
struct TargetMachineSettings {
    enum class MoveMethod : uint8_t { Translate, Rotate };
    enum class MoveType : uint8_t { MoveOnce, BouceBack };

    MoveMethod moveMethod = MoveMethod::Translate;
    MoveType moveType = MoveType::MoveOnce;
    Vec3 moveOffset;  // units, or Euler degrees

    void Describe(Fields& fields);
};

/// A machine worked by a floor button instead of the camera: it slides or turns by a fixed offset, for good
/// or for as long as the button is held.
class TargetMachine : public FollowObjectMachine, public TargetMachineSettings {
public:
    Ref<MachineParticleFx> particleFx;
    Ref<Object> button;  // rests at its parent's origin
    std::vector<Ref<Object>> glowMeshes;
    Ref<Renderer> buttonMeshRenderer;
    std::vector<Color> buttonMeshDefaultColors;  // "_Color" and "_Color2"
    std::vector<Color> buttonMeshMovingColors;
    Color _defaultGlowColor;
    Color movingColor;
    float buttonThickness = 0.2f;
    float buttonMoveDur = 0.2f;
    float moveTargetDelay = 0.5f;

    bool _triggerAfterCameraStopped = false;  // a release waits for the turn to end

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void Init() override;

    bool Moved() const { return _moved; }
    void MoveButton();
    void MoveButtonBack();
    void MoveTarget();
    void MoveBack();
    void KillMoveRoutine() { _moveRoutine.Stop(); }

    /// The moving or the resting colours, on the machine and on what it carries.
    void SetMoveParticleState(bool state);
    /// The same change for a lamp.
    void SetMoveParticleState(bool state, const std::string& lTweenId, Light& lObject, float lMaxRange);
    /// The material of the first glow that is shown, if any.
    Ref<Material> GetGlowMat();

private:
    bool Spent() const { return moveType == MoveType::MoveOnce && _moved; }
    void InitMesh();
    void PostLevelLoadedUpdate() { SetMoveParticleState(false); }
    Routine MoveTargetRoutine();
    void StopRunningMove();
    Vec3 Pose() const;
    Tween TweenPose(Vec3 pose, float travel);
    void SetFloors(bool state);
    void OnCompleteMove();
    void OnCompleteMoveBack();

    bool _moved = false;
    bool _movingBack = false;
    Vec3 _startVec;  // the moving part's resting position or angles
    RoutineId _moveRoutine;
};
KARN_ENUM_NAMES(TargetMachineSettings::MoveMethod, "Translate", "Rotate")
KARN_ENUM_NAMES(TargetMachineSettings::MoveType, "MoveOnce", "BouceBack")

class TargetMachineData : public FollowObjectMachineData, public TargetMachineSettings {
public:
    Vec3 moveXformPos;  // the pivot, from the machine

    using ObjectData::Describe;
    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<TargetMachine>(go, "TargetMachine");
    }
};

}  // namespace karn
