#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/scene/component.h"

namespace karn {

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children, and the components that make it something.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // see layers.h

    std::string Label() const override { return name; }

    // ---- Tree

    Ref<Object> parent() const { return _parent; }
    /// None makes it a top object of the scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// A copy of the list, so that the tree may change while it is walked.
    std::vector<Ref<Object>> children() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const;
    /// The direct child of that name, or the end of a path such as "arm/hand"; inactive ones too.
    Ref<Object> FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int siblingIndex() const;
    void MoveAmongSiblings(int index);

    /// Calls `visit` on this object and then on its subtree, depth first, skipping what lies below an
    /// object for which it returns false. The visit must leave the tree as it is.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        if (!visit(*this)) return;
        for (Object* child : _children) child->Walk(visit);
    }

    // ---- Activity

    bool activeByItself() const { return _activeByItself; }
    /// Active itself and through all its parents.
    bool activeInScene() const { return _activeInScene; }
    void SetActive(bool active);

    // ---- Pose

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localEuler() const { return _localRotation.euler(); }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return localToWorld().origin; }
    Quat rotation() const;
    Vec3 euler() const { return rotation().euler(); }
    /// Its scale including its parents', along its own axes.
    Vec3 worldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// Moves along its own axes, in world units.
    void Translate(Vec3 offset) { SetPosition(position() + rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Quat::Euler(degrees)); }
    void LookAt(Vec3 point) { SetRotation(Quat::Look(point - position())); }

    const Affine& localToWorld() const {
        if (_poseStale) RefreshPose();
        return _localToWorld;
    }
    Affine worldToLocal() const { return localToWorld().inverse(); }

    /// Differs whenever the world pose may have changed, for whoever keeps something derived from it.
    uint32_t poseStamp() const {
        if (_poseStale) RefreshPose();
        return _poseStamp;
    }

    // ---- Components

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The first component of that kind, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Every component of that kind in the subtree, depth first. Inactive objects count only on request.
    template <class T>
    std::vector<Ref<T>> GetAllBelow(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        Walk([&](Object& object) {
            if (!includeInactive && !object._activeByItself) return false;
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
            return true;
        });
        return all;
    }

    /// On an active object, the new component's `OnCreated` and `OnEnabled` have run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);

    /// Offers a message to this object's components; true when one of them answered.
    bool Send(const Message& message);
    /// Offers a message to every component of the subtree's active objects.
    void Broadcast(const Message& message);

private:
    friend class Scene;

    std::vector<Object*>& Siblings() const;
    void MarkPoseStale();
    void RefreshPose() const;
    void UpdateActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);

    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    size_t _placeInScene = 0;
    bool _activeByItself = true;
    bool _activeInScene = true;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = kOne;
    mutable Affine _localToWorld;
    mutable Quat _rotation;
    mutable uint32_t _poseStamp = 0;
    mutable bool _poseStale = true;  // when set, it is set in the whole subtree
};

}  // namespace karn
