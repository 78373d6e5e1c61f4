// Where graphics meets the rest of the engine, and the backend.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"

namespace karn {

class Camera;
class Registry;

void RegisterGraphics(Registry& registry);

/// The frame's drawing step: particles and trails move on, then each live camera runs its hooks. The
/// platform has the backend draw the result once the frame is over.
void StepGraphics();

/// The one thing that the engine ever asks of whatever draws it.
class GraphicsBackend : public Entity {
public:
    /// What `camera` sees now, laid out as `Picture::Pixels`.
    virtual std::vector<uint8_t> Capture(const Camera& camera, int width, int height) = 0;
};

/// Holds for the running engine, as long as `backend` exists.
void SetGraphicsBackend(GraphicsBackend& backend);
Ref<GraphicsBackend> CurrentGraphicsBackend();

}  // namespace karn
