/*
 * Sweeps five shader colours of floor tiles, and of the ornaments that touch them, between a
 * normal and a dark palette. Player events from the tile's collider lead to `SetWorldbFloor`,
 * which picks the palette, recolours the tile's renderers and raises an event. An ornament listens
 * to that event and has the tile run the same sweep on the ornament's renderers, so one tile's
 * palettes serve both.
 */
#include "game/machines/fx/floor_fx.h"

#include <array>

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "game/control/camera/game_camera.h"
#include "game/control/floor_collider.h"
#include "game/core/sound/sound_manager.h"

namespace karn {
namespace {

constexpr std::array<std::string_view, 5> kBands{"_Color", "_Color2", "_Color3", "_Color4", "_Color5"};
constexpr std::array<Color, 5> kSteppedOn{{{0.19f, 0.16f, 0.19f},
                                           {0.35f, 0.34f, 0.35f},
                                           {0.42f, 0.39f, 0.42f},
                                           {0.46f, 0.40f, 0.45f},
                                           {0.28f, 0.24f, 0.28f}}};
constexpr float kBandDur = 0.3f;
constexpr float kBandDelay = 0.06f;

}  // namespace

void FloorFx::Describe(Fields& fields) {
    fields("worldbColors", worldbColors);
    fields("worldbDesatColors", worldbDesatColors);
    fields("worldbRenderers", worldbRenderers);
    fields("isReady", isReady);
}

void FloorFx::OnEnabled() {
    FloorCollider& tile = *object().Get<FloorCollider>();
    Listen(tile.OnPlayerEntered, &FloorFx::OnPlayerEntered);
    Listen(tile.OnPlayerExited, &FloorFx::OnPlayerExited);
    Setup();
}

void FloorFx::Setup() {
    if (worldbDesatColors.empty()) worldbDesatColors.assign(kSteppedOn.begin(), kSteppedOn.end());
    // The normal palette is read once, from the first renderer, before this class has darkened it;
    // with no renderers it stays empty.
    if (!worldbColors.empty() || worldbRenderers.empty()) return;
    for (const std::string_view band : kBands)
        worldbColors.push_back(worldbRenderers[0]->shownMaterial().GetColor(band));
}

void FloorFx::SetIsReadyWithFloorColor(bool state) {
    // Set first, or the readiness test in `SetWorldbFloor` would refuse the darkening asked for
    // here.
    isReady = state;
    SetWorldbFloor(state);
}

void FloorFx::SetWorldbFloor(bool shouldDesat) {
    if (!GameCamera::Instance().IsPowerWallChapter()) return;
    Setup();
    ShouldDesat = shouldDesat;
    // Only darkening needs readiness, so a tile that was made unready while dark can still get its
    // colours back.
    if (shouldDesat && !isReady) return;

    for (const Ref<Renderer>& renderer : worldbRenderers) SetCrystalColors(*renderer, shouldDesat);
    if (shouldDesat) SoundManager::Instance().PlayPlayerFloorSound();
    OnSetWorldbFloor.Raise(*this, shouldDesat);
}

void FloorFx::SetCrystalColors(Renderer& renderer, bool shouldDesat) {
    if (worldbColors.empty()) return;
    const std::vector<Color>& palette = shouldDesat ? worldbDesatColors : worldbColors;
    for (size_t band = 0; band < kBands.size(); ++band) {
        // Band 0 starts at once and band 4 after 0.24 seconds, so the sweep ends at 0.54. A
        // palette shorter than five makes `at` throw.
        TweenColor(renderer.material(), kBands[band], palette.at(band), kBandDur)
            .Ease(Ease::InExpo)
            .Delay(kBandDelay * static_cast<float>(band));
    }
}

void FloorDecoFx::Describe(Fields& fields) {
    fields("Renderers", Renderers);
}

void FloorDecoFx::OnVolumeEntered(Collider& other) {
    const Ref<FloorFx> tile = other.object().Get<FloorFx>();
    if (!tile || !GameCamera::Instance().IsPowerWallChapter()) return;
    // A tile enters anew each time the floors come back on.
    tile->OnSetWorldbFloor.Remove(this, &FloorDecoFx::SetWorldbFloor);
    tile->OnSetWorldbFloor.Add(this, &FloorDecoFx::SetWorldbFloor);
    // The event tells only of later changes, so the present palette is fetched here.
    SetWorldbFloor(*tile, tile->ShouldDesat);
}

void FloorDecoFx::SetWorldbFloor(FloorFx& floorFx, bool shouldDesat) {
    for (const Ref<Renderer>& renderer : Renderers) floorFx.SetCrystalColors(*renderer, shouldDesat);
}

}  // namespace karn
