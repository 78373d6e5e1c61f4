#pragma once

#include <map>

#include "backend/gl/gl_object.h"
#include "backend/gl/surface.h"
#include "engine/graphics/picture.h"

namespace karn {

/// Between the top row first, as pictures have it, and the bottom row first, as OpenGL has.
void FlipRows(std::vector<uint8_t>& pixels, int height);

/// The textures of the engine's pictures: uploaded at first use, with mipmaps, clamped, the bottom row at
/// v = 0, and with alpha multiplied in.
class Textures {
public:
    Textures();

    /// Plain white for none. May change the texture bound to the active unit.
    GLuint Of(Ref<Picture> picture);
    /// Where a camera draws `target`, made anew when the size differs.
    Surface& SurfaceOf(RenderTexture& target, int width, int height);
    /// Frees those whose pictures are gone.
    void Sweep();

private:
    struct Entry {
        Ref<Picture> picture;
        GlTexture texture;
        Surface surface;
    };

    Entry* Find(const Picture& picture);

    std::map<const Picture*, Entry> _entries;
    GlTexture _white;
};

}  // namespace karn
