#pragma once

#include "game/machines/fx/switched_look.h"

namespace karn {

/// The look of a camera-driven machine, which also slumps while it is off.
class MachineFX : public SwitchedLook {
public:
    std::vector<Ref<Object>> scalePivots;

    void Describe(Fields& fields) override;
    void SetStateChanged(bool state, bool blend) override;

private:
    void SetMeshScale(bool state, bool blend);
};

/// Pendulums keep one look, except in the ghost world.
class MachinePendulumFx : public MachineFX {
public:
    void SetStateChanged(bool state, bool blend) override;

private:
    /// Its meshes have several materials, which all follow the first.
    void SetSaturation(bool state, bool blend);
};

}  // namespace karn
