/*
 * Raises and lowers a tree's top together with its trunk, branches and background trees. A step on
 * a tile starts a short wait, after which the tile calls FlipEnabled, and SetEnabled carries out
 * the move. Init collects the background trees before it calls SetEnabled, which passes the new
 * state on to them. SetEnabled only allows or forbids the sway; DoIdleAnimation has to be called
 * to start it.
 */
#include "game/machines/lifts/tree_elevator.h"

#include "engine/content/fields.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/camera_shake.h"
#include "game/control/player/char_player.h"
#include "game/core/utils/floors.h"
#include "game/story/god/god_shadow.h"
#include "game/story/scenery/trees.h"

namespace karn {
namespace {

constexpr float kLoweredTrunk = -0.1f;  // flattened and mirrored, so that it tucks under the top
constexpr float kStepDelay = 0.2f;

}  // namespace

void TreeElevator::Describe(Fields& fields) {
    BaseMachine::Describe(fields);
    fields("defaultEnabledState", defaultEnabledState);
    fields("moveDist", moveDist);
    fields("scaleXform", scaleXform);
    fields("branches", branches);
    fields("idleAnimationPivot", idleAnimationPivot);
    fields("targetTreesBgNames", targetTreesBgNames);
}

void TreeElevator::Init() {
    BaseMachine::Init();
    for (const std::string& name : targetTreesBgNames) {
        const Ref<Object> go = FindInScene(name);
        // A name that finds nothing, or an object without MovingBgTrees, ends Init with a Fault,
        // so the loop in SetEnabled needs no null check.
        if (!go || !go->Get<MovingBgTrees>()) throw Fault("No background trees named " + name);
        targetTreesBgs.push_back(go->Get<MovingBgTrees>());
    }
    SetEnabled(defaultEnabledState, false);
}

bool TreeElevator::Receive(const Message& message) {
    if (message.name == "FlipEnabled") {
        FlipEnabled();
    } else if (message.name == "SetIdle") {
        SetIdle(message.number != 0);
    } else if (message.name == "DoIdleAnimation") {
        DoIdleAnimation();
    } else {
        return false;
    }
    return true;
}

void TreeElevator::SetEnabled(bool state, bool blend) {
    _enabled = state;
    const Ref<GodShadow> god = GodShadow::InstanceOrNone();
    if (god && god->HasShownWatch()) StartRoutine(PlayCameraShake(0.5f, state ? 2 : 0.5f));
    for (const Ref<MovingBgTrees>& trees : targetTreesBgs) trees->SetTrees(state, blend);
    SetBranches(state, blend);
    _shouldIdle = state;

    // With a moveDist of 8, a raised tree has its top at y 8 and its trunk at full scale; a
    // lowered one has them at y 0 and -0.1.
    const float height = state ? moveDist : 0;
    const float trunk = state ? 1 : kLoweredTrunk;
    if (!blend) {
        moveXform->SetLocalPosition(moveXform->localPosition().WithY(height));
        scaleXform->SetLocalScale(scaleXform->localScale().WithY(trunk));
        return;
    }
    // The floors stay off until the trunk's tween ends. The height tween takes the same moveSpeed
    // seconds, so one completion serves for both.
    Utils::SetAllFloorState(false, object());
    Eased(TweenLocalPositionY(moveXform, height, moveSpeed));
    Eased(TweenScaleY(scaleXform, trunk, moveSpeed)).OnComplete(this, [this] {
        Utils::SetAllFloorState(true, object());
    });
}

void TreeElevator::SetBranches(bool enabled, bool blend) {
    const Vec3 size = enabled ? kOne : kZero;
    for (const Ref<Object>& branch : branches) {
        if (blend) {
            // On the way up the branches start 0.1 seconds before the top arrives: with a
            // moveSpeed of 2 they grow from 1.9 to 2.3 seconds. On the way down they shrink at
            // once.
            TweenScale(branch, size, 0.4f).Ease(Ease::OutBack).Delay(enabled ? moveSpeed - 0.1f : 0);
        } else {
            branch->SetLocalScale(size);
        }
    }
}

Routine TreeElevator::PlayCameraShake(float dur, float delay) {
    co_await Seconds(delay);
    CameraShake& shake = CameraShake::Instance();
    shake.Reset();
    shake.SetMassShakeStep(0);
    shake.SetMassEnabled(true);
    shake.MassShake(kOne, dur, true);

    co_await Seconds(dur);
    // The instance is fetched again because a reference held across the wait could outlive its
    // object.
    CameraShake::Instance().SetMassShakeStep(-0.1f);
    CameraShake::Instance().SetEnabled(false);
}

void TreeElevator::DoIdleAnimation() {
    // Each finished sway calls this method again, so clearing _shouldIdle ends the chain here,
    // after both leans have played out.
    if (!_shouldIdle) return;
    // Keeps a repeated request from running two sways on the same pivot.
    KillTweens(idleAnimationPivot);
    const Vec3 lean{static_cast<float>(RandomInt(-4, 4)), 0, static_cast<float>(RandomInt(-4, 4))};
    // Drawn once for both leans, so a sway takes 4 to 7 seconds. A lean of (3, 0, -2) is followed
    // by (-3, 0, 2).
    const float dur = RandomFloat(2, 3.5f);
    NewSequence(idleAnimationPivot)
        .Append(TweenLocalRotation(idleAnimationPivot, lean, dur))
        .Append(TweenLocalRotation(idleAnimationPivot, -lean, dur))
        .OnComplete(this, &TreeElevator::DoIdleAnimation);
}

void TreeElevatorFloorCollider::OnCreated() {
    _delayTweenId = object().name + "_delay";
}

void TreeElevatorFloorCollider::OnEnabled() {
    Listen(OnPlayerEntered, &TreeElevatorFloorCollider::TriggerMove);
}

void TreeElevatorFloorCollider::TriggerMove() {
    // Stepping on again restarts the wait, so a burst of quick steps gives one flip at most. Tiles
    // with the same name share this id.
    KillTweens(_delayTweenId);
    const Action flip{this, [this] {
                          // Checked after the wait, so a player who merely runs across the tile
                          // doesn't move the tree.
                          if (CharPlayer::Instance().IsOnFloor(this))
                              machine.As<TreeElevator>()->FlipEnabled();
                      }};
    DelayedCall(kStepDelay, flip).Id(_delayTweenId);
}

void TreeElevatorData::DescribeSettings(Fields& fields) {
    BaseMachineData::DescribeSettings(fields);
    fields("defaultEnabledState", defaultEnabledState);
    fields("moveDist", moveDist);
}

}  // namespace karn
