#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"

namespace karn {

/// A template kept in content/scenes. content/scenes/order.json lists the scenes by index.
class SceneFile : public Template {
public:
    static constexpr std::string_view kFolder = "scenes";
};

/// Loads scenes at the start of the frame after the one in which they were asked for. A scene is one top
/// object, named after it; objects outside it belong to no scene and outlive them all.
class SceneLoader {
public:
    /// Adds a scene beside those that are loaded.
    void LoadAdditive(std::string name) { _requests.push_back({std::move(name), true}); }
    /// Replaces every loaded scene by the one at `index`, which becomes the active scene.
    void LoadByIndex(int index);
    int activeIndex() const { return _activeIndex; }

    /// Throws a `ContentError` when a scene is faulty.
    void LoadRequested();

private:
    struct Request {
        std::string name;
        bool additive;
    };

    std::vector<Request> _requests;
    std::vector<Ref<Object>> _loaded;
    int _activeIndex = -1;
};

}  // namespace karn
