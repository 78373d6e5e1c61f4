/*
 * Creates, finds and destroys objects. Destruction requests wait in `_doomed` until `EndFrame`,
 * which runs the last hooks, empties the handles and moves the memory to `_dead`. That list is
 * cleared last, so a hook may destroy its own object and still return safely to its caller.
 */
#include "engine/scene/scene.h"

#include <utility>

namespace karn {
namespace {

template <class Test>
std::vector<Ref<Object>> ActiveObjectsWhere(Test test) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& top : Service<Scene>().tops()) {
        top->Walk([&](Object& object) {
            if (object.activeByItself() && test(object)) found.emplace_back(object);
            // Returning false for a switched-off object skips its subtree, so what is found is
            // active through all its parents.
            return object.activeByItself();
        });
    }
    return found;
}

}  // namespace

Object& NewObject(std::string name, Ref<Object> parent) {
    Scene& scene = Service<Scene>();
    Object& object = *scene._objects.emplace_back(std::make_unique<Object>());
    scene.Place(object, parent.get());
    object.name = std::move(name);
    return object;
}

void Destroy(Ref<Object> object) {
    Service<Scene>()._doomed.emplace_back(object);
}

void DestroyComponent(Ref<Component> component) {
    Service<Scene>()._doomed.emplace_back(component);
}

void DestroyNow(Ref<Object> object) {
    if (object) Service<Scene>().Remove(*object);
}

Ref<Object> FindInScene(std::string_view name) {
    const auto found = ActiveObjectsWhere([name](const Object& object) { return object.name == name; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindTagged(std::string_view tag) {
    return ActiveObjectsWhere([tag](const Object& object) { return object.tag == tag; });
}

void Scene::Place(Object& object, Object* parent) {
    // Counts on the object having just been added at the back of `_objects`.
    object._placeInScene = _objects.size() - 1;
    object._parent = parent;
    object._activeInScene = !parent || parent->_activeInScene;
    object.Siblings().push_back(&object);
}

void Scene::EndFrame() {
    while (!_doomed.empty()) {
        // Hooks may doom more while this batch runs; those go into the emptied list and get
        // another round. A target doomed twice is an empty handle the second time.
        for (const Ref<Entity>& doomed : std::exchange(_doomed, {})) {
            if (const Ref<Object> object = doomed.As<Object>()) Remove(*object);
            if (const Ref<Component> component = doomed.As<Component>()) Remove(*component);
        }
    }
    _dead.clear();
}

void Scene::Remove(Object& top) {
    // The last hooks still see the whole subtree, and may take something out of it.
    top.SetActive(false);
    for (const Ref<Component>& component : top.GetAllBelow<Component>(true)) {
        // An earlier hook may have destroyed this component or moved its object out of the
        // subtree, so both are checked again.
        if (component && component->object().IsWithin(top)) component->End();
    }
    // A hook may have called `DestroyNow` on this very object.
    if (!top.alive()) return;

    std::erase(top.Siblings(), &top);
    top._parent = nullptr;
    top.Walk([this](Object& object) {
        for (const auto& component : object._components) component->Retire();
        object.Retire();
        const size_t place = object._placeInScene;
        // The last object fills the gap and learns its new place, which makes removal constant in
        // time. The walk still goes on to the removed object's children, so it is parked in
        // `_dead` and not freed.
        std::swap(_objects[place], _objects.back());
        _objects[place]->_placeInScene = place;
        _dead.push_back(std::move(_objects.back()));
        _objects.pop_back();
        return true;
    });
}

void Scene::Remove(Component& component) {
    component.End();
    component.Retire();
    auto& components = component.object()._components;
    const auto held = std::find_if(components.begin(), components.end(),
                                   [&](const auto& c) { return c.get() == &component; });
    _dead.push_back(std::move(*held));
    components.erase(held);
}

}  // namespace karn
