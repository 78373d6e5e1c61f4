/*
 * Turns layer names into their positions in the registry's list, and several names into one mask.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/system/log.h"

namespace karn {

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = Service<Registry>().layers;
    const auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) throw Fault(Format("unknown layer \"{}\"", name));
    return static_cast<int>(found - layers.begin());
}

LayerMask MaskOf(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9. A repeated name changes nothing; an unknown one throws.
    for (const std::string_view name : layerNames) mask |= LayerMask{1} << LayerNamed(name);
    return mask;
}

}  // namespace karn
