#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace karn {

/// Holds its object at the weighted average of its sources plus an offset. It acts every frame after the
/// animators and before `LateTick`; with no living source it does nothing.
class PositionConstraint : public Component {
public:
    struct Source {
        Ref<Object> object;
        float weight = 1;

        void Describe(Fields& fields);
    };

    std::vector<Source> sources;
    Vec3 offset;  // in the world

    void Apply();
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
};

}  // namespace karn
