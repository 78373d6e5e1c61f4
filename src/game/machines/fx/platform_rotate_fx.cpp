/*
 * Lays out a ring of dots around a rotate machine's centre and picks the quarter that the platform
 * would travel in the previewed turn. The platform's `ParentedEvent` starts `Setup`, and until
 * that has filled the ring the other handlers of `PlatformRotateFx` do nothing. While the camera
 * turns, a new direction becomes a range of dot indices, then a list of points for the line
 * animation. The ring stays fixed in the world, so the range allows for the quarters the machine
 * has turned since. Blocker sensors shut off single directions.
 */
#include "game/machines/fx/platform_rotate_fx.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/system/log.h"
#include "game/core/level/level_manager.h"
#include "game/machines/fx/turn_preview.h"
#include "game/machines/kinds/rotate_machine.h"
#include "game/machines/platforms/rotate_platform.h"

namespace karn {

void PlatformRotateFx::Describe(Fields& fields) {
    fields("FxHead", FxHead);
    fields("indicatorTemplate", indicatorTemplate);
    fields("edge", edge);
}

void PlatformRotateFx::OnEnabled() {
    RotatePlatform& platform = *object().Get<RotatePlatform>();
    Listen(platform.ParentedEvent, &PlatformRotateFx::Setup);
    Listen(platform.OnWorldbPlayerTriggered, &PlatformRotateFx::OnWorldbPlayerTriggered);
    Listen(GameCamera::preCameraRotatingEvent, &PlatformRotateFx::PreCameraRotatingEvent);
    Listen(GameCamera::cameraRotatingEvent, &PlatformRotateFx::CameraRotatingEvent);
    Listen(GameCamera::postCameraStoppedEvent, &PlatformRotateFx::PostMoveMachineEvent);
}

// ---- The circle of dots

void PlatformRotateFx::Setup(Object& machineGO) {
    // A platform keeps its first machine; later calls change nothing, as filled dots mark the
    // setup as done.
    if (IsSetUp()) return;
    Machine = machineGO.Get<RotateMachine>();
    if (!Machine) {
        LogError("No rotate machine found");
        return;
    }
    flippedDirection = Machine->flipDirection;
    if (const Ref<MeshRenderer> marker = edge->Get<MeshRenderer>()) marker->Switch(false);
    line = edge->Get<LineRenderer>();

    _radius = Distance(edge->position(), Center()) + 0.5f;
    if (_radius < 2) LogError("ISSUE - Radius with {}", object().name);
    // An edge 3.5 from the centre gives a radius of 4 and int(6.28) = 6 dots a quarter.
    Count = std::max(1, static_cast<int>(_radius * kPi / 2));  // a unit apart
    CheckDotPositions();
    MakeIndicators();
}

Vec3 PlatformRotateFx::Center() const {
    return Machine->moveXform->position().WithY(object().position().y);
}

// The edge's bearing from the centre, for an edge that lies along an axis.
float PlatformRotateFx::GetAngleGap() const {
    // The reference lies 1 degree off the z axis to tell +x from -x: they give 89 and -91, where
    // an exact axis would give 90 and a zero dot product for both.
    const Vec3 reference = DrawCurveDot(kZero, 1);
    const Vec3 outward = edge->position() - Center();
    const float angle = Angle(reference, outward);
    return Dot(reference, outward) < 0 ? -angle : angle;
}

Vec3 PlatformRotateFx::DrawCurveDot(Vec3 center, float angle) const {
    return center + Vec3{SinDegrees(angle), 0, CosDegrees(angle)} * _radius;
}

void PlatformRotateFx::CheckDotPositions() {
    _parentStartAngle = Machine->moveXform->euler();
    const int dots = 4 * Count;
    // With 6 dots a quarter this is 360 / 23 = 15, so dot 6 lies 90 degrees on. `Count` is at
    // least 1, so the divisor is at least 3.
    const int step = 360 / (dots - 1);  // whole degrees
    const float gap = GetAngleGap();
    _targetPositions.clear();
    for (int i = 0; i < dots; ++i)
        _targetPositions.push_back(DrawCurveDot(Center(), gap + static_cast<float>(step * i)));
}

void PlatformRotateFx::MakeIndicators() {
    for (int i = 0; i < Count; ++i)
        Indicators.emplace_back(Instantiate(*indicatorTemplate, LevelManager::Instance().CurLevelTop()));
    if (!FxHead) return;
    // The last indicator walks furthest, so a head parented to it leads the line.
    FxHead->SetParent(Indicators.back());
    FxHead->SetLocalPosition(kZero);
    FxHead->SetActive(false);
}

// While she stood on the platform, the machine may have turned without it.
void PlatformRotateFx::OnWorldbPlayerTriggered(bool state) {
    if (!IsSetUp() || !Machine->GetEnabled()) return;
    const Vec3 angles = Machine->moveXform->euler();
    if (state && !NearlyEqual(angles, worldbAngles)) CheckDotPositions();
    worldbAngles = angles;
}

// ---- The line

void PlatformRotateFx::CameraRotatingEvent() {
    if (!IsSetUp() || !object().Get<RotatePlatform>()->GetEnabled()) return;
    const int direction = flippedDirection ? -PreviewedTurn() : PreviewedTurn();
    // The same direction again must not restart a line that is already growing.
    if (direction == _direction || FxBlockers.count(direction) != 0) return;
    _direction = direction;
    CheckMove();
}

std::pair<int, int> PlatformRotateFx::FindDotsIndexRange() const {
    if (_direction == 0) return {0, 0};
    // Dividing by less than a quarter forgives angles that fall a little short.
    const int quarters = static_cast<int>((Machine->moveXform->euler().y - _parentStartAngle.y) / 80);
    // Wraps any count into 0 to 3: a machine going from 270 to 0 degrees gives -270 / 80 = -3,
    // which is quarter 1.
    const auto firstDot = [this](int quarter) { return (quarter % 4 + 4) % 4 * Count; };
    if (_direction < 0) return {firstDot(quarters), firstDot(quarters) + Count - 1};
    // From the start pose with 6 dots a quarter, direction -1 gives 0 to 5, and direction 1 gives
    // 23 back to 18.
    return {firstDot(quarters - 1) + Count - 1, firstDot(quarters - 1)};
}

void PlatformRotateFx::ShowLine(std::pair<int, int> indexRange) {
    const auto [first, last] = indexRange;
    if (first == 0 && last == 0) {
        lineAnimation.HideLine(false);
        return;
    }
    const int step = first < last ? 1 : -1;
    std::vector<Vec3> positions;
    for (int i = first; i != last + step; i += step)
        positions.push_back(_targetPositions.at(static_cast<size_t>(i)).WithY(object().position().y));
    lineAnimation.ShowLine(std::move(positions));
}

void PlatformRotateFx::ClearLine(bool platformMoved, bool animated) {
    if (!IsSetUp()) return;
    if (animated) {
        lineAnimation.HideLine(platformMoved);
    } else {
        lineAnimation.RemoveLine();
    }
}

void FxBlockerSensor::Describe(Fields& fields) {
    fields("sensorDirection", sensorDirection);
    fields("platformRotateFx", platformRotateFx);
}

void FxBlockerSensor::OnVolumeEntered(Collider& other) {
    if (!platformRotateFx->Machine || !platformRotateFx->Machine->IsBlockedBy(other.object())) return;
    platformRotateFx->FxBlockers.insert(sensorDirection);
    currentCollider = other;
}

void FxBlockerSensor::OnVolumeExited(Collider& other) {
    // Other colliders may leave while the blocker stays; the direction opens only for the
    // remembered one.
    if (currentCollider.get() != &other) return;
    platformRotateFx->FxBlockers.erase(sensorDirection);
    currentCollider = nullptr;
}

}  // namespace karn
