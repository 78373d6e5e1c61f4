#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace karn {

class Collider;
class Component;
class Fields;
class Object;

/// A call by name: from a subtree broadcast, an animation event or a button's authored binding.
struct Message {
    std::string_view name;
    float number = 0;
    Ref<Component> sender;
};

/// One part of an object. The engine's own parts derive from this; the game's derive from `Behaviour`.
class Component : public Entity {
public:
    Object& object() const { return *_object; }
    std::string Label() const override;

    /// The component's own switch ("enabled" in content), apart from its object's active flag.
    bool switchedOn() const { return _switchedOn; }
    void Switch(bool on);

    /// Between `OnEnabled` and `OnDisabled`: switched on, on an object that is active in the scene.
    bool IsLive() const { return _spell % 2 == 1; }
    /// Counts enablings and disablings, so that one live spell can be told from the next.
    uint32_t spell() const { return _spell; }

    /// Names each authored field once. The list loads the component, copies it and rejects misspellings,
    /// so it must do nothing else.
    virtual void Describe(Fields& /*fields*/) {}

    /// Once, when its object is first active, after every field of the whole new subtree is set.
    virtual void OnCreated() {}
    /// Each time it becomes live; in a new subtree, after every `OnCreated`.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Last of all, if it was ever created.
    virtual void OnDestroyed() {}

    /// Contacts of the object's colliders, in the physics step. They reach switched-off components too.
    virtual void OnVolumeEntered(Collider& /*col*/) {}
    virtual void OnVolumeStay(Collider& /*col*/) {}
    virtual void OnVolumeExited(Collider& /*col*/) {}

    /// Answers a message; false when it is not meant for this component.
    virtual bool Receive(const Message& /*message*/) { return false; }

protected:
    /// For the engine's own bases, which must not depend on an override calling them.
    virtual void OnLiveChanged() {}
    virtual void OnObjectDeactivated() {}

private:
    friend class Object;
    friend class Scene;

    void Create();
    void UpdateLive();
    void End();

    Object* _object = nullptr;
    uint32_t _spell = 0;
    bool _switchedOn = true;
    bool _created = false;
    bool _ending = false;
};

}  // namespace karn
