#pragma once

#include <vector>

#include "game/core/state_machine.h"

namespace karn {

/// After each level load, shows the objects made for that environment and hides the others'.
class MeshSelector : public Behaviour {
public:
    struct MeshSet {
        EnvType envType = EnvType::Mine;
        std::vector<Ref<Object>> meshGroups;

        void Describe(Fields& fields);
    };

    /// The first set also serves every environment that has none.
    std::vector<MeshSet> meshSets;

    void Describe(Fields& fields) override;

    void UpdateMesh();
    void UpdateMesh(EnvType env);
    /// Rebuilds the sets from the objects that are named after an environment, below those named "mesh".
    void AutoFill();

private:
    void OnEnabled() override;
};

}  // namespace karn
