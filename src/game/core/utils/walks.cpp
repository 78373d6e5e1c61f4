/*
 * Moves and turns the player, or flies another object, by starting tweens and returning at once.
 * The player's walks are measured level with the ground from where she stands, shortened by a
 * stopping distance, and timed by `WalkDuration` unless a duration is given. `MovePlayer` returns
 * that duration, so that a caller can wait for the arrival.
 */
#include "game/core/utils/walks.h"

#include "engine/physics/collider.h"
#include "engine/tween/object_tweens.h"
#include "game/control/player/char_player.h"

namespace karn::Utils {
namespace {

/// A scripted walk is this much slower than the player's own.
constexpr float kStrollFactor = 1.5f;

float WalkDuration(float distance) {
    // `Speed()` multiplies the distance, so it acts as time per unit: 0.2 over 10 units gives 0.2
    // * 10 * 1.5 = 3.
    return CharPlayer::Instance().Speed() * distance * kStrollFactor;
}

Vec3 LevelOffsetTo(Vec3 position) {
    return (position - CharPlayer::Instance().object().position()).WithY(0);
}

float StopDistance(const Object& obj, float distance) {
    // A sphere takes precedence over a box. Its radius is scaled by the mean of the three world
    // scales: 0.5 at a scale of (2, 2, 5) gives 1.5. With neither collider, the last fifth of the
    // way is left.
    if (const Ref<SphereCollider> sphere = obj.Get<SphereCollider>())
        return sphere->radius * Dot(obj.worldScale(), kOne) / 3;
    if (const Ref<BoxCollider> box = obj.Get<BoxCollider>())
        return 0.5f * std::max(box->bounds().extents.x, box->bounds().extents.z);
    return 0.2f * distance;
}

}  // namespace

void RotatePlayerToObject(const Object& obj, float dur) {
    Object& player = CharPlayer::Instance().object();
    KillTweens(player);
    TweenRotation(player, Quat::Look(LevelOffsetTo(obj.position())), dur);
}

float MovePlayer(Vec3 moveVec, float moveTol, float dur, bool callMoveAnim) {
    moveVec.y = 0;
    const float distance = Length(moveVec) - moveTol;
    // Within the tolerance nothing starts, not even the animation, and 0 tells the caller there is
    // nothing to wait for.
    if (distance <= 0) return 0;
    // A negative duration asks for one derived from the distance.
    if (dur < 0) dur = WalkDuration(distance);

    CharPlayer& player = CharPlayer::Instance();
    TweenPosition(player.object(), player.object().position() + Normalized(moveVec) * distance, dur)
        .Ease(Ease::Linear);
    if (callMoveAnim) player.CallMoveAnim();
    return dur;
}

float MovePlayerToPosition(Vec3 position) {
    return MovePlayer(LevelOffsetTo(position), 0, -1, true);
}

float MovePlayerToObject(const Object& obj, bool stopAtCenter) {
    const Vec3 way = LevelOffsetTo(obj.position());
    const float stopDistance = stopAtCenter ? 0 : StopDistance(obj, Length(way));
    // The turn must start before the walk, because it kills the player's tweens and would end a
    // walk already begun. It lasts a fifth of the walking time.
    RotatePlayerToObject(obj, 0.2f * WalkDuration(Length(way) - stopDistance));
    return MovePlayer(way, stopDistance, -1, true);
}

void MoveObjectToPosition(Object& obj, const Flight& flight) {
    // Running tweens would otherwise overwrite the starting pose set here.
    KillTweens(obj);
    obj.SetPosition(flight.startPos);
    obj.SetLocalScale(flight.startScale);
    obj.SetRotation(obj.rotation() * Quat::FromTo(obj.up(), flight.targetPos - flight.startPos));
    // The parent is set before the rotation tween, whose target of zero is relative to it.
    if (flight.doParent) obj.SetParent(flight.parent);

    TweenPosition(obj, flight.targetPos, flight.dur);
    if (flight.doRotate) TweenLocalRotation(obj, kZero, flight.dur);
    // The scale reaches its target halfway through the flight.
    TweenScale(obj, flight.targetScale, flight.dur / 2);
}

}  // namespace karn::Utils
