/*
 * Keeps component kinds by C++ type and finds them again by content name or from a live component.
 */
#include "engine/content/registry.h"

#include "engine/system/log.h"

namespace karn {

void Registry::Add(std::type_index type, Kind kind) {
    // Map elements stay in place, so `_byName` can point at them.
    const Kind& kept = _kinds[type] = std::move(kind);
    _byName[kept.name] = &kept;
}

const Registry::Kind* Registry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const Registry::Kind& Registry::KindOf(const Component& component) const {
    // `typeid` of a reference to a polymorphic object gives its actual class.
    const auto found = _kinds.find(typeid(component));
    if (found == _kinds.end())
        throw Fault(Format("{} has a component that is not registered", component.Label()));
    return found->second;
}

}  // namespace karn
