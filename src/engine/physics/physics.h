#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/grid.h"
#include "engine/scene/layers.h"

namespace karn {

class Registry;

void RegisterPhysics(Registry& registry);

/// Keeps the live colliders and their contacts. Only a collider that has changed looks for neighbours, so a
/// still scene costs one glance at each.
class Physics {
public:
    /// One collider, for one spell of being live.
    struct Volume {
        Ref<Collider> collider;
        uint32_t spell = 0;  // 0 marks a free place
        uint32_t poseStamp = 0;
        Vec3 localCenter;
        Vec3 localSize;
        bool changed = true;  // since the last step
        uint64_t age = 0;     // rises in the order they came
        Shape shape;
        Bounds bounds;
        std::optional<Grid::Span> span;

        bool live() const { return collider && collider->spell() == spell; }
    };

    void Add(Collider& collider);

    /// Finds what begins, goes on and ends touching, and tells the components. Volumes that are entered in
    /// the same step are told oldest first.
    void Step();

    /// Calls `visit` on each live volume on the masked layers, as it stands now.
    template <class Visitor>
    void ForEach(LayerMask mask, Visitor visit) {
        for (Volume& volume : _volumes) {
            if (!volume.live() || !InMask(mask, volume.collider->object().layer)) continue;
            Refresh(volume);
            visit(volume);
        }
    }

private:
    /// Two places in `_volumes`, the lower first.
    struct Pair {
        uint32_t first = 0;
        uint32_t second = 0;

        auto operator<=>(const Pair&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
    };

    using Hook = void (Component::*)(Collider&);

    static void Refresh(Volume& volume);
    static void Measure(Volume& volume);
    std::vector<uint32_t> SortChanged();
    std::vector<Pair> OverlapsOf(const std::vector<uint32_t>& changed) const;
    void Report(const std::vector<Pair>& pairs, Hook hook) const;
    void Tell(uint32_t told, uint32_t other, Hook hook) const;

    std::vector<Volume> _volumes;
    std::vector<uint32_t> _freePlaces;
    uint64_t _added = 0;
    Grid _grid;
    std::vector<Pair> _contacts;  // sorted
};

}  // namespace karn
