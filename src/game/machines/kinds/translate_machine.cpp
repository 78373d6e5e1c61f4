/*
 * Slides a part along a track of targets, as one piece or, when both meshes are set, as a screw
 * whose halves move one after the other. UpdateTargets builds the track as local positions and
 * marks it with copies of an indicator and a pole. MoveMachine stores the position it leaves,
 * which MoveBackMachince returns to and the move sound compares with the target. Instant moves,
 * moves back and moves of no length also end in OnCompleteMove, which raises OnCompletedAction.
 */
#include "game/machines/kinds/translate_machine.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/math/random.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/search.h"
#include "game/machines/fx/flourishes.h"
#include "game/machines/fx/temp_screw_fx.h"
#include "game/machines/platforms/translate_platform.h"

namespace karn {
namespace {

// Divided by moveSpeed: 5 units at speed 1 take 0.4 seconds.
constexpr float kSlideSecondsPerUnit = 0.08f;
constexpr float kScrewPause = 0.1f;      // between the two halves' moves
constexpr float kFollowerShare = 0.75f;  // of the leading half's time
constexpr Vec3 kHalfTurn{0, 180, 0};

}  // namespace

void TranslateMachine::Describe(Fields& fields) {
    OffsetMachine::Describe(fields);
    fields("targetIndicator", targetIndicator);
    fields("targetPole", targetPole);
    fields("topMesh", topMesh);
    fields("bottomMesh", bottomMesh);
    fields("particleGroup", particleGroup);
    fields("tempScrewFx", tempScrewFx);
}

// ---- The track

void TranslateMachine::UpdateTargets() {
    const Vec3 start = moveXform->localPosition();
    _targets = {start};
    std::vector<Ref<Object>> markers{targetIndicator};
    for (const Vec3& offset : targetOffsets) {
        // Each offset is taken from the start, not from the target before it, and turned with the
        // moving part. The marker is given the same local position, so its parent has to share the
        // moving part's space.
        _targets.push_back(start + moveXform->rotation() * offset);
        markers.emplace_back(CopyBeside(*targetIndicator))->SetLocalPosition(_targets.back());
    }
    if (targetPole) PlacePoles(markers);
}

Object& TranslateMachine::CopyBeside(Object& original) {
    Object& copy = Instantiate(original, object());
    copy.SetParent(original.parent());
    return copy;
}

void TranslateMachine::PlacePoles(const std::vector<Ref<Object>>& markers) {
    // The copies are made before the original is turned.
    std::vector<Ref<Object>> poles{targetPole};
    while (poles.size() + 1 < markers.size()) poles.emplace_back(CopyBeside(*targetPole));

    for (size_t i = 0; i + 1 < markers.size(); ++i) {
        Object& pole = *poles[i];
        const Vec3 from = markers[i]->position();
        const Vec3 span = markers[i + 1]->position() - from;
        pole.SetPosition(from + span / 2);
        // Half the gap, which fits a mesh two units tall at scale one: a gap of 6 gives 3.
        pole.SetLocalScale(pole.localScale().WithY(Length(span) / 2));
        pole.Rotate(Quat::FromTo(pole.up(), Normalized(span)).euler());
    }
}

void TranslateMachine::SetDefaultStates() {
    OffsetMachine::SetDefaultStates();

    // _targetLength serves as the last index here: when it is 2, a start at 1 looks towards 2 and
    // a start at 2 towards 0.
    const size_t next = stardId < _targetLength ? static_cast<size_t>(stardId) + 1 : 0;
    const Vec3 dir = object().rotation() * (moveXform->rotation() * (_targets[next] - CurrentTarget()));
    for (const Ref<Object>& go : followObjects) {
        // Looking straight up or down would stand a platform on its edge.
        if (go->Get<TranslatePlatform>()) go->LookAt(go->position() + dir.WithY(0));
    }

    if (particleGroup) particleGroup->SetLocalScale(kZero);
    // Hung on the machine itself, the bottom half does not ride with the moving part and can be
    // moved on its own.
    if (bottomMesh) bottomMesh->SetParent(object());
    if (tempScrewFx) tempScrewFx->Init();
}

// ---- Moves

void TranslateMachine::MoveMachineInst() {
    OffsetMachine::MoveMachineInst();
    moveXform->SetLocalPosition(CurrentTarget());
    OnCompleteMove();
}

float TranslateMachine::MoveMachine() {
    OffsetMachine::MoveMachine();
    if (tempScrewFx) tempScrewFx->OnMachineMoving();

    if (Utils::VectorEqual(moveXform->localPosition(), CurrentTarget())) {
        OnCompleteMove();
        return 0;
    }
    _lastPos = moveXform->localPosition();
    const float dur = Distance(_lastPos, CurrentTarget()) / moveSpeed * kSlideSecondsPerUnit;
    // Comes before any new tween is made, since it stops those on all these parts.
    KillAll();
    if (topMesh && bottomMesh) return MoveScrew(dur);

    Slide(*moveXform, CurrentTarget(), dur).OnComplete(this, &TranslateMachine::OnCompleteMove);
    return dur;
}

// The part that carries the player never overshoots.
Tween TranslateMachine::Slide(Object& part, Vec3 goal, float dur) {
    const Tween slide = TweenLocalPosition(part, goal, dur);
    return HasPlayer() && &part == moveXform.get() ? slide.Ease(Ease::InOutQuad) : Eased(slide);
}

float TranslateMachine::MoveScrew(float dur) {
    struct Half {
        Ref<Object> part;
        Ref<Object> spinner;
        Vec3 goal;
    };

    _lastBottomPos = bottomMesh->localPosition();
    // The halves may hang under different parents, so the target goes through world space to reach
    // the bottom half's.
    const Vec3 worldTarget = moveXform->parent()->localToWorld().Point(CurrentTarget());
    const Half top{moveXform, topMesh, CurrentTarget()};
    const Half bottom{bottomMesh, bottomMesh, bottomMesh->parent()->worldToLocal().Point(worldTarget)};
    // The half whose mesh centre is nearer the target goes first, so the screw stretches and then
    // closes up; on a tie the top leads.
    const bool bottomLeads = Distance(worldTarget, Utils::GetMeshCenter(*bottomMesh, true)) <
                             Distance(worldTarget, Utils::GetMeshCenter(*topMesh, true));
    const Half& lead = bottomLeads ? bottom : top;
    const Half& follower = bottomLeads ? top : bottom;

    SetParticleEnabled(true);
    // For the top half the spin goes on topMesh, so moveXform itself is not turned.
    TweenRotation(lead.spinner, lead.part->euler() + kHalfTurn, dur, RotateMode::Beyond360)
        .Ease(Ease::InBack);
    // The particles keep to the height of the leading half, one unit above it when the bottom
    // leads and one below when the top does.
    Slide(*lead.part, lead.goal, dur)
        .OnUpdate(this, [this, part = lead.part, trail = bottomLeads ? 1.0f : -1.0f] {
            if (particleGroup)
                particleGroup->SetPosition(particleGroup->position().WithY(part->position().y + trail));
        });

    // With dur at 0.4 the follower starts at 0.5, slides for 0.3 and arrives at 0.8, the value
    // returned. Its slide is the later of the two, so it reports completion.
    const float followAt = dur + kScrewPause;
    const float followDur = dur * kFollowerShare;
    Slide(*follower.part, follower.goal, followDur)
        .Delay(followAt)
        .OnComplete(this, &TranslateMachine::OnCompleteMove);
    TweenRotation(follower.spinner, follower.part->euler() - kHalfTurn, followDur, RotateMode::Beyond360)
        .Delay(followAt + dur);
    DelayedCall(followAt, {this, [this] { SetParticleEnabled(false); }});
    return followAt + followDur;
}

void TranslateMachine::MoveBackMachince() {
    OffsetMachine::MoveBackMachince();
    KillAll();
    TweenLocalPosition(moveXform, _lastPos, _moveBackDur).OnComplete(this, &TranslateMachine::OnCompleteMove);
    if (bottomMesh) TweenLocalPosition(bottomMesh, _lastBottomPos, _moveBackDur);
}

void TranslateMachine::OnCompleteMove() {
    OffsetMachine::OnCompleteMove();
    OnCompletedAction.Raise();
}

void TranslateMachine::KillAll() {
    for (const Ref<Object>& part : {moveXform, topMesh, bottomMesh, particleGroup}) KillTweens(part);
}

// ---- Looks and sounds

void TranslateMachine::SetParticleEnabled(bool state) {
    if (!particleGroup) return;
    if (state) SpinEndlessly(*particleGroup, 90);
    // Grows at once but waits before shrinking, so the group is gone 0.6 seconds after being
    // switched off.
    TweenScale(particleGroup, state ? kOne : kZero, 0.3f).Delay(state ? 0 : 0.3f);
    ScaleSparks(*particleGroup, state ? Vec2{0.12f, 0.5f} : Vec2{});
}

void TranslateMachine::IdleMove() {
    if (_idleMoveStarted) return;
    KillTweens(idleMoveTransform);
    Swing(1);
}

void TranslateMachine::Swing(float side) {
    // Each swing starts the opposite one when it ends, from 5 degrees to -5 and back. It keeps
    // itself going, so IdleMove has to start it only once.
    TweenLocalRotation(idleMoveTransform, {0, 0, 5 * side}, 1).OnComplete(this, [this, side] {
        Swing(-side);
    });
}

void TranslateMachine::StopIdleMove() {
    OffsetMachine::StopIdleMove();
    if (idleMoveTransform) TweenLocalRotation(idleMoveTransform, kZero, 0.2f);
}

void TranslateMachine::PlayMachineMoveSound() {
    if (indexLoop == IndexLoopMethod::Bounce) {
        PlaySound("machine_move_translate");
    } else if (indexLoop == IndexLoopMethod::Linear) {
        // A level move counts as down. Loop methods other than these two play nothing.
        const bool up = _lastPos.y < CurrentTarget().y;
        if (GameCamera::Instance().IsPowerWallChapter()) {
            PlaySound(up ? "white_platform_up" : "white_platform_down");
        } else {
            PlaySound(up ? "wall_movement_up" : "wall_movement_down");
        }
    }
}

void TranslateMachine::PlayEnableChangedSound(bool state) {
    PlaySound(state ? "machine_triggered_red_on" : "machine_triggered_red_off");
}

}  // namespace karn
