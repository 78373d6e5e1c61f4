/*
 * Places the god's figure against the camera and solves his arms and fingers anew in each late
 * tick. `GodStage` sets its own object's height and turn, or rests on its parent. `GodArm` reads
 * where the hand is, lays two bones from shoulder to wrist, and bends the finger chains around the
 * rotations stored at creation.
 */
#include "game/story/god/god_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

constexpr float kTrailRate = 1.5f;    // of the gap, each second
constexpr float kRippleSpeed = 1.6f;  // radians a second
// Radians by which the ripple lags.
constexpr float kLagPerFinger = 0.9f;
constexpr float kLagPerJoint = 0.5f;

// Both points are in the space of the bone's parent and must differ, or there is no direction to
// normalize.
void LayBone(Object& bone, Vec3 from, Vec3 to, float restLength) {
    bone.SetLocalPosition(from);
    bone.SetLocalRotation(Quat::FromTo(kForward, Normalized(to - from)));
    bone.SetLocalScale({1, 1, Distance(from, to) / restLength});
}

}  // namespace

void GodStage::Describe(Fields& fields) {
    fields("god", god);
    fields("followsView", followsView);
}

void GodStage::LateTick() {
    const Ref<GameCamera> camera = GameCamera::InstanceOrNone();
    if (followsView && camera) {
        const float viewHeight = camera->cameraFollow->position().y;
        // The first following frame jumps to the view's height; later ones close part of the gap,
        // such as 1.5 * 0.02 = 3% in a 0.02 s frame.
        _height = _following ? std::lerp(_height, viewHeight, kTrailRate * Time().delta) : viewHeight;
        object().SetPosition(god->position() + kUp * _height);
        object().SetLocalEuler({0, camera->offsetPivot->localEuler().y, 0});
    } else {
        object().SetLocalPosition(kZero);
        object().SetLocalRotation({});
    }
    _following = followsView;
}

void GodArm::Describe(Fields& fields) {
    fields("shoulder", shoulder);
    fields("upperArm", upperArm);
    fields("forearm", forearm);
    fields("boneLength", boneLength);
    fields("elbowSide", elbowSide);
    fields("fingers", fingers);
    fields("curl", curl);
    fields("stir", stir);
}

void GodArm::OnCreated() {
    // Taken before `BendFingers` overwrites these rotations, and matched to `fingers` by index.
    for (const Ref<Object>& finger : fingers) _splay.push_back(finger->localRotation());
}

void GodArm::LateTick() {
    Reach();
    BendFingers();
}

void GodArm::Reach() {
    const Vec3 from = object().parent()->worldToLocal().Point(shoulder->position());
    const Vec3 wrist = object().localPosition();
    const float half = Distance(from, wrist) / 2;
    const Vec3 along = Normalized(wrist - from);
    // Keeps the part of `elbowSide` square to the arm, so the two must not be parallel.
    const Vec3 outward = Normalized(elbowSide - along * Dot(elbowSide, along));
    // Half the reach and the bend form a right triangle with the bone: length 1 and distance 1.6
    // give sqrt(1 - 0.64) = 0.6. At distance 2.4 the bend is 0 and each bone stretches to 1.2.
    const float bend = std::sqrt(std::max(boneLength * boneLength - half * half, 0.0f));
    const Vec3 elbow = from + along * half + outward * bend;
    LayBone(*upperArm, from, elbow, boneLength);
    LayBone(*forearm, elbow, wrist, boneLength);
}

void GodArm::BendFingers() {
    _ripple += kRippleSpeed * Time().delta;
    for (size_t i = 0; i < fingers.size(); ++i) {
        float phase = _ripple - kLagPerFinger * static_cast<float>(i);
        Quat rest = _splay[i];
        for (Ref<Object> joint = fingers[i];; joint = joint->Child(0)) {
            joint->SetLocalRotation(rest * Quat::AngleAxis(curl + stir * std::sin(phase), kRight));
            if (joint->childCount() == 0) break;
            // The stored splay belongs to the first joint; later ones take the bend alone.
            rest = {};
            phase -= kLagPerJoint;
        }
    }
}

}  // namespace karn
