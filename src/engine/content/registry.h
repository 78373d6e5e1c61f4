#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/service.h"

namespace karn {

/// The names that content may use for components, layers and tags. Each subsystem fills in its own in one
/// `Register...` function.
class Registry {
public:
    struct Kind {
        std::string name;
        std::unique_ptr<Component> (*make)();
    };

    std::vector<std::string> layers{"default"};
    std::vector<std::string> tags;

    template <class T>
    void Add(std::string_view name) {
        Add(typeid(T),
            {std::string(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    }

    /// None when nothing bears that name.
    const Kind* Find(std::string_view name) const;
    /// Throws for a component of a kind that was never added.
    const Kind& KindOf(const Component& component) const;

private:
    void Add(std::type_index type, Kind kind);

    std::map<std::type_index, Kind> _kinds;
    std::map<std::string, const Kind*, std::less<>> _byName;
};

}  // namespace karn
