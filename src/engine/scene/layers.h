#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace karn {

/// One bit for each layer.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The number of a layer that the game has registered. Layer 0 is "default".
int LayerNamed(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> layerNames);

constexpr bool InMask(LayerMask mask, int layer) {
    return (mask >> layer & 1) != 0;
}

}  // namespace karn
