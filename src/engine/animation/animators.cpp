/*
 * Runs the frame's animation: each live animator advances and shows its pose, its due events go
 * out as messages, and then the constraints are applied. Animators and constraints are held by
 * Refs that may become empty, and these are cleared at the start of each pass.
 */
#include "engine/animation/animators.h"

#include "engine/animation/playback.h"
#include "engine/animation/position_constraint.h"
#include "engine/content/registry.h"
#include "engine/scene/callback.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

template <class T, class Step>
void ForEachLive(std::vector<Ref<T>>& all, Step step) {
    std::erase_if(all, [](const Ref<T>& one) { return !one; });
    for (size_t i = 0; i < all.size(); ++i) {  // NOLINT(modernize-loop-convert): it may grow
        T* one = all[i].get();
        // Checked again although empty Refs were just erased, because an earlier step in this pass
        // may have destroyed this one.
        if (one && one->IsLive()) Guarded(*one, [&] { step(*one); });
    }
}

void Deliver(Animator& animator, const AnimationClip::Cue& cue) {
    // The object is tested again before its parent is read, since handling the message may have
    // destroyed it.
    for (Ref<Object> object = animator.object(); object; object = object ? object->parent() : nullptr) {
        if (object->Send({cue.name, cue.number, animator})) return;
    }
    LogError("{}: nothing answers the animation event \"{}\"", animator.Label(), cue.name);
}

}  // namespace

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator>("Animator");
    registry.Add<PositionConstraint>("PositionConstraint");
}

void Animators::Add(Animator& animator) {
    _animators.emplace_back(animator);
}

void Animators::Add(PositionConstraint& constraint) {
    _constraints.emplace_back(constraint);
}

void Animators::Update() {
    ForEachLive(_animators, Play);
    ForEachLive(_constraints, [](PositionConstraint& constraint) { constraint.Apply(); });
}

void Animators::Play(Animator& animator) {
    Animator::Playback* playback = animator.playback();
    if (!playback) return;
    const float seconds = animator.realTime ? Time().realDelta : Time().delta;
    // Advance has finished by the time the first event is delivered, so a parameter set by a
    // receiver is first considered at the animator's next Advance.
    for (const AnimationClip::Cue* cue : playback->Advance(seconds, animator.speed)) Deliver(animator, *cue);
}

}  // namespace karn
