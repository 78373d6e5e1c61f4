#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

/// A shard that flies along its way points and settles, the first time it is shown.
class WorldbCrystalFrature : public Behaviour {
public:
    Ref<Object> target;
    std::vector<Ref<Object>> pathObjects;  // at least one; the last also gives its rotation and scale
    Ref<Object> endObject;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;

    bool moved = false;
};

}  // namespace karn
