/*
 * Works out world poses only when they are read. Setters store local values and mark the subtree
 * stale; the next read rebuilds the object's pose, refreshing stale parents first.
 */
#include "engine/scene/object.h"

namespace karn {

void Object::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = Normalized(rotation);
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkPoseStale();
}

Quat Object::rotation() const {
    if (_poseStale) RefreshPose();
    return _rotation;
}

Vec3 Object::worldScale() const {
    const Affine& world = localToWorld();
    // Measures each world axis along the object's own rotated one: without rotation, 2 under a
    // parent of 3 gives 6.
    return {Dot(world.x, right()), Dot(world.y, up()), Dot(world.z, forward())};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->worldToLocal().Vector(position - _parent->position()) : position);
}

void Object::SetRotation(Quat rotation) {
    // Takes the parent's turn off: 90 degrees under a parent at 30 leaves 60, about the same axis.
    SetLocalRotation(_parent ? _parent->rotation().inverse() * rotation : rotation);
}

void Object::MarkPoseStale() {
    if (_poseStale) return;
    _poseStale = true;
    for (Object* child : _children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    _localToWorld = Affine::From(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        // `localToWorld()` must come first: it refreshes the parent, whose `_rotation` is then
        // read directly.
        _localToWorld = _parent->localToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
    }
    _poseStale = false;
    ++_poseStamp;
}

}  // namespace karn
