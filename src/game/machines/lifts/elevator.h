#pragma once

#include <optional>

#include "engine/content/enum_names.h"
#include "game/machines/base_machine.h"

namespace karn {

class ElevatorFx;
class FxParticleTrigger;

/// A lift between fixed stops. It goes to the next stop when the player comes to rest on it, and to a call
/// button's stop when she walks into that. While it carries her, the camera cannot be turned.
class Elevator : public BaseMachine {
public:
    /// Straight, or L-shaped with the vertical or the horizontal leg first on the way from stop 0 to stop 1.
    enum class MoveType : uint8_t { Linear, VFirst, HFirst };
    /// Whether a call button works at a touch or asks for her gesture.
    enum class AnimType : uint8_t { None, JumpPush };

    /// The framing on the way to a stop with the player aboard. The first flag that is set wins.
    struct CameraSetting {
        bool ignore = false;
        bool useLevelDefault = false;
        bool usePrevious = false;  // the framing before this lift last changed it
        bool asOffset = false;
        float fieldOfView = 0;  // 0 or less keeps it
        Vec3 localPosition;
        bool usePos = false;
        float tiltAngle = -1;  // -1 keeps the look direction

        void Describe(Fields& fields);
    };

    /// Raised for each leg. An L-shaped move starts its second leg before it completes its first.
    Event<> OnStartedMoving;
    Event<> OnCompletedMoving;

    int startTargetId = 0;
    bool activatorEnabled = true;
    bool useOnce = false;
    MoveType moveType = MoveType::Linear;
    std::vector<CameraSetting> cameraSettings;  // one for each stop, or none
    AnimType animType = AnimType::None;
    std::vector<Ref<Object>> targets;     // the stops
    std::vector<Ref<Object>> activators;  // their call buttons
    std::vector<Ref<FxParticleTrigger>> fxTriggers;
    std::vector<Ref<Object>> activatorMeshes;
    Ref<Object> connector;  // optional; one unit along z, stretched from stop 0 to stop 1

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void Init() override;

    /// The stop that it stands at or heads for.
    int CurId() const { return _curTargetId; }
    int NextId() const { return (_curTargetId + 1) % static_cast<int>(targets.size()); }
    bool IsMoving() const { return _moving; }

    /// Both return the seconds of the first leg; 0 when the call is refused or not blended.
    float MoveToTarget(int targetId, bool blend, bool sound);
    float MoveToNextTarget() { return MoveToTarget(NextId(), true, true); }

    /// Tells the lift's look that she stepped on or off, or that a move has ended.
    void SetPlayerState(bool state, bool changePointers, bool completedMoving);

private:
    struct Button {
        Vec3 restPosition;
        Vec3 restScale;
        bool used = false;  // the lift has left this stop
    };

    struct Framing {
        float fov = 0;
        Vec3 localPos;
        Vec3 forward;
    };

    Vec3 StopPosition(int id) const { return targets.at(static_cast<size_t>(id))->position(); }
    Ref<ElevatorFx> Fx() const;
    void LevelInitCompleted();
    void UpdateConnector();
    void UpdateActivatorEnabled(int targetId, bool blend);

    float Travel(int targetId, bool sound);
    float Move(Vec3 pos, Action postFunc, bool blend);
    float MoveLastLeg(int targetId, bool blend, bool sound, bool hasPlayer);
    void FrameCamera(const CameraSetting& setting, float dur);
    void SetTravelling(bool travelling);
    void OnCompleteMove(bool sound);
    void PlayLiftSound(std::string_view suffix, bool oneShot);
    void PlayStoppedSound();

    std::vector<Button> _buttons;
    int _curTargetId = -1;
    bool _used = false;
    bool _moving = false;
    std::optional<Framing> _oldFraming;  // before this lift last changed it
};
KARN_ENUM_NAMES(Elevator::MoveType, "Linear", "VFirst", "HFirst")
KARN_ENUM_NAMES(Elevator::AnimType, "None", "JumpPush")

class ElevatorData : public BaseMachineData {
public:
    int startTargetId = 0;
    bool activatorEnabled = true;
    bool useOnce = false;
    Elevator::MoveType moveType = Elevator::MoveType::Linear;
    // Local positions, one for each call button and stop; a list left out keeps the template's.
    std::vector<Vec3> activatorPos;
    std::vector<Vec3> targetPos;
    std::vector<Elevator::CameraSetting> cameraSettings;

    void SetData(Object& go) override;
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override { return RequireScript<Elevator>(go, "Elevator"); }
};

}  // namespace karn
