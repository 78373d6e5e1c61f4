/*
 * Sorts items into cubes of space so that a search looks only at nearby ones. Items covering too
 * many cubes go into a separate list that joins every search. Results are candidates: sharing a
 * cube does not mean overlapping.
 */
#include "engine/physics/grid.h"

namespace karn {
namespace {

constexpr float kCubeSize = 8;
constexpr int kBitsPerAxis = 20;
// Shifts cube numbers so that none is negative: place 0 falls in cube 524288, and -0.5 in 524287.
constexpr float kMiddleCube = 1 << (kBitsPerAxis - 1);
constexpr int64_t kMostCubes = 256;

int CubeAt(float place) {
    // Written so that even a place that is not a number lands in some cube.
    const float cube = std::max(-kMiddleCube, std::floor(place / kCubeSize));
    // Places beyond the grid share its outermost cubes.
    return static_cast<int>(std::min(cube, kMiddleCube - 1) + kMiddleCube);
}

bool IsHuge(const Grid::Span& span) {
    // Even the widest span, 2 to the power 60 cubes, fits in 64 bits.
    int64_t cubes = 1;
    for (size_t axis = 0; axis < 3; ++axis) cubes *= span.high[axis] - span.low[axis] + 1;
    return cubes > kMostCubes;
}

template <class Visitor>
void ForEachCube(const Grid::Span& span, Visitor visit) {
    for (int64_t x = span.low[0]; x <= span.high[0]; ++x) {
        for (int64_t y = span.low[1]; y <= span.high[1]; ++y) {
            // Each axis has 20 bits of its own, so no two cubes share a key.
            for (int64_t z = span.low[2]; z <= span.high[2]; ++z)
                visit(static_cast<uint64_t>((x << kBitsPerAxis | y) << kBitsPerAxis | z));
        }
    }
}

}  // namespace

Grid::Span Grid::Span::Of(const Bounds& bounds) {
    const Vec3 low = bounds.min();
    const Vec3 high = bounds.max();
    return {{CubeAt(low.x), CubeAt(low.y), CubeAt(low.z)}, {CubeAt(high.x), CubeAt(high.y), CubeAt(high.z)}};
}

void Grid::Insert(uint32_t item, const Span& span) {
    if (IsHuge(span)) return _huge.push_back(item);
    ForEachCube(span, [&](uint64_t cube) { _cubes[cube].push_back(item); });
}

void Grid::Remove(uint32_t item, const Span& span) {
    // Needs the span the item was inserted with, or it is looked for in the wrong place.
    if (IsHuge(span)) {
        std::erase(_huge, item);
        return;
    }
    ForEachCube(span, [&](uint64_t cube) {
        std::vector<uint32_t>& items = _cubes[cube];
        std::erase(items, item);
        // Empty cubes must go, since a huge search walks all that are stored.
        if (items.empty()) _cubes.erase(cube);
    });
}

void Grid::Near(const Span& span, std::vector<uint32_t>& found) const {
    found = _huge;
    const auto take = [&found](const auto& cube) {
        found.insert(found.end(), cube.second.begin(), cube.second.end());
    };
    if (IsHuge(span)) {
        // Takes even cubes outside the span, which is cheaper than trying each key.
        for (const auto& cube : _cubes) take(cube);
    } else {
        ForEachCube(span, [&](uint64_t key) {
            if (const auto cube = _cubes.find(key); cube != _cubes.end()) take(*cube);
        });
    }
    // An item appears once for each cube it shares with the span; sorting brings the repeats
    // together and fixes the order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace karn
