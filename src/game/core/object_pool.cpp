/*
 * Keeps returned copies inactive and hands them out again before it makes new ones. A copy is
 * listed in _instances only while it waits.
 */
#include "game/core/object_pool.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"

namespace karn {

void ObjectPool::Describe(Fields& fields) {
    fields("_parentInstances", _parentInstances);
}

Object& ObjectPool::GetInstance(const Template& source, Vec3 position, Vec3 angles, float releaseDelay) {
    // Searches from the back, so the copy returned last goes out first. Entries whose object has
    // been destroyed are null and are passed over.
    const auto waiting = std::find_if(
        _instances.rbegin(), _instances.rend(),
        [&](const Ref<Object>& instance) { return instance && Contains(instance->name, source.top().name); });
    const bool reused = waiting != _instances.rend();
    Object& instance = reused ? **waiting : Instantiate(source);
    // base() points one past the element found, hence the - 1: for the last of three it is end(),
    // and index 2 is erased.
    if (reused) _instances.erase(waiting.base() - 1);

    instance.SetPosition(position);
    instance.SetEuler(angles);
    if (_parentInstances) instance.SetParent(object());
    instance.SetActive(true);
    instance.Broadcast({.name = "OnPoolCreate", .sender = this});
    if (releaseDelay > -1) StartRoutine(ReleaseRoutine(instance, releaseDelay));
    return instance;
}

void ObjectPool::ReleaseInstance(Object& instance) {
    // Sent while the copy is still active, just as GetInstance sends its message after activating.
    instance.Broadcast({.name = "OnPoolRelease", .sender = this});
    instance.SetActive(false);
    _instances.emplace_back(instance);
}

Routine ObjectPool::ReleaseRoutine(Ref<Object> instance, float delay) {
    co_await Seconds(delay);
    if (instance) ReleaseInstance(*instance);
}

}  // namespace karn
