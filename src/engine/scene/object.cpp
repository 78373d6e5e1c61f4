/*
 * Keeps the object tree and passes activity and messages down it. A change of parent or of the
 * active flag ends in `UpdateActivity`, which first settles the flags of the subtree and then runs
 * the hooks of the components it touched. Hooks may change the tree, so loops that call them work
 * on copies or by index.
 */
#include "engine/scene/object.h"

#include "engine/scene/callback.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "engine/system/service.h"

namespace karn {

std::vector<Object*>& Object::Siblings() const {
    // The list that holds this object depends on `_parent`, so a top object's siblings are the
    // scene's tops.
    return _parent ? _parent->_children : Service<Scene>()._tops;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.get() == _parent || !alive()) return;
    if (parent && parent->IsWithin(*this)) throw Fault(Format("{} cannot become a part of itself", name));

    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    // The order matters: `Siblings()` follows `_parent`, so the object leaves the old list before
    // the assignment and joins the new one after it.
    std::erase(Siblings(), this);
    _parent = parent.get();
    Siblings().push_back(this);
    MarkPoseStale();

    if (keep == Keep::WorldPose) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        Vec3 scale = _localScale;
        // With a local scale of one, `worldScale()` gives what the new parents alone contribute.
        // If that is 2 and the old world scale was 6, the local scale becomes 3. An axis inherited
        // as nearly zero keeps its local scale, which avoids dividing by zero.
        SetLocalScale(kOne);
        const Vec3 inherited = worldScale();
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(inherited[axis]) > 1e-6f) scale[axis] = oldScale[axis] / inherited[axis];
        }
        SetLocalScale(scale);
    }
    UpdateActivity();
}

std::vector<Ref<Object>> Object::children() const {
    return {_children.begin(), _children.end()};
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= childCount()) throw Fault(Format("{} has no child {}", name, index));
    return *_children[static_cast<size_t>(index)];
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        // For "arm/hand" this finds "arm" and looks for "hand" below it. Only the first child of a
        // matching name is tried, even if a later namesake has the rest of the path.
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::siblingIndex() const {
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void Object::MoveAmongSiblings(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetActive(bool active) {
    _activeByItself = active;
    if (alive()) UpdateActivity();
}

void Object::UpdateActivity() {
    // All flags change before any hook runs, and a hook may change them again: each step looks afresh.
    std::vector<Component*> affected;
    SpreadActivity(!_parent || _parent->_activeInScene, affected);
    if (!_activeInScene) {
        for (Component* component : affected) component->OnObjectDeactivated();
    }
    // Two passes, so that every `OnCreated` in the batch comes before the first `OnEnabled`.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->UpdateLive();
}

void Object::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeByItself;
    // An unchanged flag here means no change below either, so the descent stops and those
    // components get no hooks.
    if (active == _activeInScene) return;
    _activeInScene = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (Object* child : _children) child->SpreadActivity(active, affected);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added.Create();
    added.UpdateLive();
    return added;
}

bool Object::Send(const Message& message) {
    bool answered = false;
    for (size_t i = 0; i < _components.size(); ++i) {  // NOLINT(modernize-loop-convert): it may grow
        Component& component = *_components[i];
        // `Receive` stands first in the expression, so later components still hear a message that
        // was answered. One that throws leaves the answer as it was.
        Guarded(component, [&] { answered = component.Receive(message) || answered; });
    }
    return answered;
}

void Object::Broadcast(const Message& message) {
    if (!_activeInScene) return;
    Send(message);
    for (const Ref<Object>& child : children()) {
        if (child) child->Broadcast(message);
    }
}

}  // namespace karn
