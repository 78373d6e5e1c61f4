#pragma once

#include "engine/scene/object.h"
#include "engine/system/service.h"

namespace karn {

/// A new, empty, active object at the origin of `parent`, or of the world.
Object& NewObject(std::string name, Ref<Object> parent = nullptr);

/// Destroys an object with its subtree, or one component, at the end of the frame.
void Destroy(Ref<Object> object);
void DestroyComponent(Ref<Component> component);
/// For authoring tools: destroys at once.
void DestroyNow(Ref<Object> object);

/// Searches of the whole scene, depth first. They see active objects only.
Ref<Object> FindInScene(std::string_view name);
std::vector<Ref<Object>> FindTagged(std::string_view tag);
template <class T>
std::vector<Ref<T>> FindAll();

/// Owns every object. The game uses the functions above.
class Scene {
public:
    /// The objects without a parent, oldest first.
    std::vector<Ref<Object>> tops() const { return {_tops.begin(), _tops.end()}; }
    size_t objectCount() const { return _objects.size(); }

    /// Carries out the frame's destruction. Memory is freed only here, so running code never loses `this`.
    void EndFrame();

private:
    friend class Object;
    friend Object& NewObject(std::string, Ref<Object>);
    friend void Destroy(Ref<Object>);
    friend void DestroyComponent(Ref<Component>);
    friend void DestroyNow(Ref<Object>);

    void Place(Object& object, Object* parent);
    void Remove(Object& top);
    void Remove(Component& component);

    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Object*> _tops;
    std::vector<Ref<Entity>> _doomed;
    std::vector<std::unique_ptr<Entity>> _dead;
};

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const Ref<Object>& top : Service<Scene>().tops()) {
        for (const Ref<T>& found : top->GetAllBelow<T>()) all.push_back(found);
    }
    return all;
}

}  // namespace karn
