#include "drive/driver.h"
#include "engine/physics/queries.h"
#include "engine/system/clock.h"
#include "game/control/camera/game_camera.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"

namespace karn {
namespace {

constexpr int kThumb = 0;
constexpr float kThumbReach = 150;    // pixels from the joystick's anchor
constexpr float kCloseEnough = 0.1f;  // units
constexpr float kLeastProgress = 0.01f;
constexpr float kWidestWholeTurn = 30, kWidestAsk = 175;  // degrees
constexpr float kShareOfWideTurn = 0.4f;
/// Long enough for a machine that is out of sight, which the waves do not wait for.
constexpr float kStuckAfter = 3;  // seconds

Vec3 HerPosition() {
    return CharPlayer::Instance().object().position();
}

Vec3 WayTo(Vec3 goal) {
    return (goal - HerPosition()).WithY(0);
}

/// From the way she faces to `way`, in degrees of yaw.
float TurnNeeded(Vec3 way) {
    const Vec3 ahead = CharPlayer::Instance().object().rotation().inverse() * way;
    return std::remainder(Quat::Look(ahead).euler().y, 360.0f);
}

// She makes only part of a wide turn in one step, and would circle a near goal; so the thumb asks for more.
Vec2 ThumbOffset(Vec3 way) {
    const float turn = TurnNeeded(way);
    if (std::abs(turn) > kWidestWholeTurn) {
        const float asked = std::clamp(turn / kShareOfWideTurn, -kWidestAsk, kWidestAsk);
        way = Quat::AngleAxis(asked - turn, kUp) * way;
    }
    const Vec3 asSeen = Normalized(GameCamera::Instance().object().rotation().inverse() * way);
    return Vec2{asSeen.x, asSeen.z} * kThumbReach;
}

}  // namespace

void Driver::Walk(float x, float z) {
    switch (HeadFor({x, 0, z})) {
        case WalkEnd::Arrived: return;
        case WalkEnd::Stuck: throw DriveFailure("she gets no further than " + Whereabouts());
        case WalkEnd::Taken:
            throw DriveFailure(
                Format("control was taken from her at {} (`approach` allows that)", Whereabouts()));
    }
}

void Driver::Approach(float x, float z) {
    if (HeadFor({x, 0, z}) == WalkEnd::Stuck) throw DriveFailure("she gets no further than " + Whereabouts());
}

void Driver::Push(float x, float z) {
    HeadFor({x, 0, z});
}

Driver::WalkEnd Driver::HeadFor(Vec3 goal) {
    LiftAll();
    Await("control", [] { return PlayerHasControl() && WorldAtRest(); });
    const WalkEnd end = Steer(goal);
    LiftAll();
    // The floor and the triggers learn where she stopped only in the next physics step.
    Wait(2 * Clock::kPhysicsStep);
    return end;
}

Driver::WalkEnd Driver::Steer(Vec3 goal) {
    CharPlayer& player = CharPlayer::Instance();
    const Vec2 anchor = ScreenSize() * Vec2{0.5f, 0.4f};
    float nearest = Length(WayTo(goal));
    float height = HerPosition().y;
    const double deadline = Time().realNow + 2 * kPatience;
    double lastProgress = Time().realNow;

    while (Time().realNow < std::min(lastProgress + kStuckAfter, deadline)) {
        const float distance = Length(WayTo(goal));
        // She has only one pace, so where her stride is too long to stop well, the last frames are shorter.
        float stride = frameSeconds / player.Speed();
        if (distance < 2 * stride) stride = std::min(stride, kCloseEnough);
        const bool stepGains =
            distance > stride * 0.6f && std::abs(TurnNeeded(WayTo(goal))) < kWidestWholeTurn;
        if (distance <= kCloseEnough && !stepGains) return WalkEnd::Arrived;
        if (!PlayerHasControl()) return distance <= kCloseEnough ? WalkEnd::Arrived : WalkEnd::Taken;

        // While something lifts or lowers her, the way on may yet open.
        if (distance < nearest - kLeastProgress || std::abs(HerPosition().y - height) > kLeastProgress) {
            nearest = distance;
            height = HerPosition().y;
            lastProgress = Time().realNow;
        }

        if (_fingersDown.empty() || !player.moving) {
            LiftAll();
            Down(kThumb, anchor);
            Frame();
        } else {
            Move(kThumb, anchor + ThumbOffset(WayTo(goal)));
            Frame(stride * player.Speed());
        }
    }
    return Length(WayTo(goal)) <= kCloseEnough ? WalkEnd::Arrived : WalkEnd::Stuck;
}

Ref<Object> Driver::GroundUnderHer() {
    constexpr float kReach = 0.5f;  // above and below her feet
    const Bounds body = CharPlayer::Instance().refCollider->bounds();
    const Vec3 from = body.center.WithY(body.min().y + kReach);
    const std::optional<RayHit> hit = Raycast(from, -kUp, 2 * kReach, MaskOf({Constants::LAYER_GROUND}));
    return hit ? Ref<Object>(hit->collider->object()) : nullptr;
}

std::string Driver::Whereabouts() {
    const Ref<Object> ground = GroundUnderHer();
    if (!ground) return PointText(HerPosition()) + ", on nothing";
    const Ref<Object> holder = ground->parent();
    return Format("{}, on \"{}/{}\" at {}", PointText(HerPosition()), holder ? holder->name : "",
                  ground->name, PointText(ground->position()));
}

}  // namespace karn
