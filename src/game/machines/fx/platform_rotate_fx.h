#pragma once

#include <set>
#include <utility>

#include "engine/scene/behaviour.h"
#include "game/machines/fx/platform_rotate_line_animation.h"

namespace karn {

class LineRenderer;
class RotateMachine;

/// The preview of a turner's platform: during a turn, a line grows along the quarter circle it will travel.
class PlatformRotateFx : public Behaviour {
public:
    Ref<Object> FxHead;  // optional; leads the line
    Ref<Object> indicatorTemplate;
    Ref<Object> edge;  // marks the platform's outer edge, and carries the line renderer

    // Set when a machine first takes the platform.
    Ref<RotateMachine> Machine;
    Ref<LineRenderer> line;
    std::vector<Ref<Object>> Indicators;

    std::set<int> FxBlockers;  // the directions in which something is in the way

    void Describe(Fields& fields) override;

    void CheckMove() { ShowLine(FindDotsIndexRange()); }
    void ClearLine(bool platformMoved, bool animated);
    /// The first and last dot of the arc to show; both 0 for none.
    std::pair<int, int> FindDotsIndexRange() const;

private:
    void OnEnabled() override;

    bool IsSetUp() const { return !_targetPositions.empty(); }
    void Setup(Object& machineGO);
    Vec3 Center() const;
    float GetAngleGap() const;
    Vec3 DrawCurveDot(Vec3 center, float angle) const;
    void CheckDotPositions();
    void MakeIndicators();
    void ShowLine(std::pair<int, int> indexRange);

    void OnWorldbPlayerTriggered(bool state);
    void PreCameraRotatingEvent() { ClearLine(false, false); }
    void CameraRotatingEvent();
    void PostMoveMachineEvent() { ClearLine(true, true); }

    int Count = 0;           // dots to a quarter circle
    Vec3 _parentStartAngle;  // of the moving part, when the dots were laid out
    Vec3 worldbAngles;
    std::vector<Vec3> _targetPositions;  // the full circle
    float _radius = 0;
    int _direction = 0;
    bool flippedDirection = false;
    PlatformRotateLineAnimation lineAnimation{*this};
};

/// A volume beside a turner's platform. While it touches a blocking object, that way shows no preview.
class FxBlockerSensor : public Behaviour {
public:
    int sensorDirection = 1;
    Ref<PlatformRotateFx> platformRotateFx;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& other) override;
    void OnVolumeExited(Collider& other) override;

    Ref<Collider> currentCollider;
};

}  // namespace karn
