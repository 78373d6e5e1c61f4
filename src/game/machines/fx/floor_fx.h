#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Renderer;

/// In the ghost world, darkens the five bands of a crystal tile while the player stands on it. Elsewhere it
/// does nothing. It sits on the object of the tile's `FloorCollider`.
class FloorFx : public Behaviour {
public:
    // Five colours each. Left out, they are the first renderer's own and a dark grey set.
    std::vector<Color> worldbColors;
    std::vector<Color> worldbDesatColors;
    std::vector<Ref<Renderer>> worldbRenderers;
    bool isReady = true;  // may darken

    /// Raised when the tile has changed its colours.
    Event<FloorFx&, bool> OnSetWorldbFloor;
    bool ShouldDesat = false;  // the palette last asked for

    void Describe(Fields& fields) override;

    bool IsReady() const { return isReady; }
    void SetIsReady(bool state) { isReady = state; }
    void SetIsReadyWithFloorColor(bool state);
    void SetWorldbFloor(bool shouldDesat);
    /// Sweeps this tile's palette through a renderer's bands.
    void SetCrystalColors(Renderer& renderer, bool shouldDesat);

private:
    void OnEnabled() override;
    void OnStarted() override { SetWorldbFloor(ShouldDesat); }
    void Setup();
    void OnPlayerEntered() { SetWorldbFloor(true); }
    void OnPlayerExited() { SetWorldbFloor(false); }
};

/// A crystal ornament that takes the colours of the tile its volume touches.
class FloorDecoFx : public Behaviour {
public:
    std::vector<Ref<Renderer>> Renderers;

    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& other) override;
    void SetWorldbFloor(FloorFx& floorFx, bool shouldDesat);
};

}  // namespace karn
