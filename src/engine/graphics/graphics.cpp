/*
 * Registers the graphics components, runs the drawing step of a frame and keeps the current
 * backend. `StepGraphics` moves particles and trails on before the cameras' hooks, so a hook that
 * captures the picture finds them up to date.
 */
#include "engine/graphics/graphics.h"

#include "engine/content/registry.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/projector.h"
#include "engine/graphics/silhouette.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/system/clock.h"

namespace karn {

// These names are the component keys that content uses, so changing one breaks the files that
// contain it.
void RegisterGraphics(Registry& registry) {
    registry.Add<Atmosphere>("Atmosphere");
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<LightBeam>("LightBeam");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<Outline>("Outline");
    registry.Add<Silhouette>("Silhouette");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<PostProcessVolume>("PostProcessVolume");
    registry.Add<Projector>("Projector");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<TrailRenderer>("TrailRenderer");
}

void StepGraphics() {
    // Scaled time, so particles stand still while the clock's scale is 0.
    for (const Ref<ParticleSystem>& system : ParticleSystem::AllLive()) system->Advance(Time().delta);
    TrailRenderer::AdvanceAll();

    // A copy of the list, because a hook may switch cameras.
    for (const Ref<Camera>& camera : std::vector(Camera::AllLive())) {
        // An earlier camera's hook may have destroyed this one or switched it off. One that
        // becomes live during the loop is not in the copy and waits for the next frame.
        if (camera && camera->IsLive()) camera->RunHooks();
    }
}

void SetGraphicsBackend(GraphicsBackend& backend) {
    // A reference without ownership, kept among the services; a second call replaces the first
    // backend.
    Service<Ref<GraphicsBackend>>() = backend;
}

Ref<GraphicsBackend> CurrentGraphicsBackend() {
    return Service<Ref<GraphicsBackend>>();
}

}  // namespace karn
