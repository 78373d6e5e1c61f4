/*
 * Queues requests for scenes and carries them out together in `LoadRequested`.
 */
#include "engine/content/scene_loader.h"

#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/scene/scene.h"

namespace karn {

void SceneLoader::LoadByIndex(int index) {
    std::vector<std::string> order;
    Fields().ReadNamed("order", Service<Library>().ReadJson("scenes/order.json"), order);
    if (index < 0 || index >= static_cast<int>(order.size()))
        throw Fault(Format("there is no scene {}", index));
    _requests.push_back({order[static_cast<size_t>(index)], false});
    // Changes at the request, before the scene itself is loaded.
    _activeIndex = index;
}

void SceneLoader::LoadRequested() {
    // The queue is emptied first, so requests made while scenes load wait for the next call, and a
    // throw drops the rest of this batch.
    for (const Request& request : std::exchange(_requests, {})) {
        if (!request.additive) {
            for (const Ref<Object>& scene : std::exchange(_loaded, {})) DestroyNow(scene);
        }
        _loaded.emplace_back(Instantiate(Load<SceneFile>(request.name)));
    }
}

}  // namespace karn
