/*
 * Runs the order of a frame. DrawOffscreen paints the cameras with color targets, then the main
 * camera into `frame`, then the canvases on top; Draw does the same and copies the frame into the
 * viewport. Each camera goes through Passes::Paint: the scene, the glow targets if its glow is
 * above 0, and last the effects, which write the target. Capture takes the same path into a
 * surface of its own, without the canvases.
 */
#include "backend/gl/gl_renderer.h"

#include "backend/gl/canvas_painter.h"
#include "backend/gl/post_painter.h"
#include "backend/gl/scene_painter.h"
#include "engine/graphics/camera.h"

namespace karn {
namespace {

constexpr int kGlowHeight = 216;  // their pictures are only ever blurred

Screenshot Read(const Surface& surface) {
    constexpr size_t kChannels = 4;
    Screenshot shot{surface.width(), surface.height()};
    shot.pixels.resize(kChannels * shot.width * shot.height);
    if (shot.pixels.empty()) return shot;
    surface.Bind();
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // OpenGL returns the bottom row first, while a Screenshot starts at the top.
    FlipRows(shot.pixels, shot.height);
    // Alpha sits at bytes 3, 7, 11 and so on. It is overwritten because what blending left there
    // is not meant as transparency.
    for (size_t alpha = kChannels - 1; alpha < shot.pixels.size(); alpha += kChannels)
        shot.pixels[alpha] = UINT8_MAX;
    return shot;
}

}  // namespace

// The order of members matters: the painters keep references to stats and textures, which
// therefore have to be made before them and destroyed after them.
struct GlRenderer::Passes {
    DrawStats stats;
    Textures textures;
    ScenePainter world{textures, stats};
    PostPainter effects{textures, stats};
    CanvasPainter canvas{textures};
    Program present{"screen.vert", "present.frag"};
    ScreenTriangle triangle;
    Surface frame;

    /// `camera` may be drawn at another size than `target`'s.
    void Paint(const Camera& camera, const Surface& target, int width, int height) {
        const bool keepDepth = PostPainter::GlowOf(camera) > 0;  // nothing else reads it after the scene
        const Surface& scene = world.Paint(camera, width, height, keepDepth);
        PaintGlowTargets(camera);
        effects.Paint(camera, scene, target);
    }

    void PaintGlowTargets(const Camera& seen) {
        if (PostPainter::GlowOf(seen) == 0) return;
        for (const Ref<Camera>& camera : Camera::AllLive()) {
            const Ref<RenderTexture> target = camera->target;
            if (!target || target->format() == RenderTexture::Format::Color) continue;
            // Keeps the target's proportions at the fixed height: 1920 by 1080 becomes 384 by 216.
            // The inner max avoids dividing by zero, the outer one a width of 0.
            const int width = std::max(kGlowHeight * target->width() / std::max(target->height(), 1), 1);
            world.PaintSolids(*camera, textures.SurfaceOf(*target, width, kGlowHeight));
        }
    }

    void PaintColorTargets() {
        // Goes through a copy of the list, so the loop does not depend on the live one staying
        // unchanged while cameras are painted.
        for (const Ref<Camera>& camera : std::vector(Camera::AllLive())) {
            const Ref<RenderTexture> target = camera->target;
            if (!target || target->format() != RenderTexture::Format::Color) continue;
            // No target gets larger than the frame. The frame must be fitted first, as std::clamp
            // needs an upper bound that is not below 1.
            const Surface& surface =
                textures.SurfaceOf(*target, std::clamp(target->width(), 1, frame.width()),
                                   std::clamp(target->height(), 1, frame.height()));
            Paint(*camera, surface, frame.width(), frame.height());
        }
    }
};

GlRenderer::GlRenderer() : _passes(std::make_unique<Passes>()) {
    // Comes after the passes are made, so that a Capture through the backend finds them.
    SetGraphicsBackend(*this);
}

// Defined here, where Passes is complete, because the unique_ptr has to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawOffscreen(int width, int height) {
    Passes& passes = *_passes;
    passes.stats = {};
    passes.textures.Sweep();
    passes.world.BeginFrame();
    passes.frame.Fit({std::max(width, 1), std::max(height, 1)});
    // Done before the main camera, so that materials in its scene can show this frame's pictures.
    passes.PaintColorTargets();
    if (const Ref<Camera> camera = Camera::Main()) {
        passes.Paint(*camera, passes.frame, passes.frame.width(), passes.frame.height());
    } else {
        passes.frame.Clear(Camera().backgroundColor);
    }
    // The canvas painter draws into the framebuffer already bound, so this has to follow the
    // painting or clearing of the frame. It returns its own counts, which are added here; the
    // other painters write to passes.stats directly.
    const DrawStats interface = passes.canvas.Paint(passes.frame.width(), passes.frame.height());
    passes.stats.drawCalls += interface.drawCalls;
    passes.stats.triangles += interface.triangles;
}

void GlRenderer::Draw(const Viewport& viewport) {
    // A turned game is as wide as the viewport is high: a viewport of 1080 by 1920 gets a frame of
    // 1920 by 1080.
    DrawOffscreen(viewport.turned ? viewport.height : viewport.width,
                  viewport.turned ? viewport.width : viewport.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    // Clearing is not limited by the viewport, so this also blackens the surface around it.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_BLEND);
    Program& present = _passes->present;
    present.Use();
    present.SetTexture("uFrame", 0, _passes->frame.color());
    present.Set("uTurned", viewport.turned ? 1.0f : 0.0f);
    _passes->triangle.Draw(_passes->stats);
}

Screenshot GlRenderer::ReadFrame() const {
    return Read(_passes->frame);
}

DrawStats GlRenderer::stats() const {
    return _passes->stats;
}

Cover GlRenderer::MeasureCover(const Marked& marked, int width, int height) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera both counts are 0.
    if (!camera) return {};
    _passes->world.BeginFrame();
    return _passes->world.MeasureCover(*camera, std::max(width, 1), std::max(height, 1), marked);
}

std::vector<uint8_t> GlRenderer::Capture(const Camera& camera, int width, int height) {
    Passes& passes = *_passes;
    Surface picture;
    picture.Fit({width, height});
    // At the size of the last frame, if there was one, so that its surfaces serve.
    const Surface& like = passes.frame.width() > 0 ? passes.frame : picture;
    passes.world.BeginFrame();
    passes.Paint(camera, picture, like.width(), like.height());
    return Read(picture).pixels;
}

}  // namespace karn
