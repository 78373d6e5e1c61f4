#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/bounds.h"

namespace karn {

/// Sorts numbered boxes into the cubes of space that they reach, to find a box's neighbours quickly.
class Grid {
public:
    /// A block of cubes, both ends included.
    struct Span {
        std::array<int, 3> low{};
        std::array<int, 3> high{};

        static Span Of(const Bounds& bounds);
        bool operator==(const Span&) const = default;
    };

    void Insert(uint32_t item, const Span& span);
    void Remove(uint32_t item, const Span& span);
    /// Replaces `found` by every item that may reach into `span`, each once, in rising order.
    void Near(const Span& span, std::vector<uint32_t>& found) const;

private:
    std::unordered_map<uint64_t, std::vector<uint32_t>> _cubes;
    std::vector<uint32_t> _huge;  // too large to list cube by cube, and so near everything
};

}  // namespace karn
