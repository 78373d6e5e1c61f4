/*
 * Turns the quads of the canvases into instanced draws. Paint walks the draw list in order, gives
 * each quad's texture a slot and collects instances in _batch; Flush uploads and draws them, then
 * empties _batch and _slots together, since a slot number means something only within its own
 * batch. Glyph quads take their texture from AtlasOf, which uploads a font's atlas again when its
 * glyph count has changed.
 */
#include "backend/gl/canvas_painter.h"

#include <algorithm>

#include "backend/gl/gl_renderer.h"
#include "backend/gl/surface.h"
#include "backend/gl/textures.h"
#include "engine/canvas/font.h"
#include "engine/system/application.h"

namespace karn {
namespace {

// As in canvas.frag.
constexpr std::array<GLint, 8> kUnits{0, 1, 2, 3, 4, 5, 6, 7};
constexpr float kPictureStyle = 0, kShapeStyle = 1, kGlyphStyle = 2;

}  // namespace

CanvasPainter::CanvasPainter(Textures& textures) : _textures(textures) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    GLuint attribute = 0;
    size_t offset = 0;
    // The counts follow Instance member by member: corners fill two attributes, source and color
    // one each, and slot and style share the last. The offsets come out as 0, 16, 32, 48 and 64
    // bytes, so a change to Instance has to be matched here.
    for (const GLint floats : {4, 4, 4, 4, 2}) {
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer
        glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(offset));
        // A divisor of 1 advances the attribute once per instance, so all four vertices of a strip
        // read the same quad.
        glVertexAttribDivisor(attribute++, 1);
        offset += static_cast<size_t>(floats) * sizeof(float);
    }
    glBindVertexArray(0);

    _program.Use();
    // Uniforms stay with the program, so these two are set once, while the screen size is set at
    // each Paint.
    glUniform1iv(_program.Location("pictures"), kUnits.size(), kUnits.data());
    _program.Set("fieldSlope", 0.5f * Font::kAtlasSide / Font::kReach);
}

DrawStats CanvasPainter::Paint(int width, int height) {
    const DrawList list = DrawList::OfCanvases();
    DrawStats stats;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The source counts in full, so the shader's colors have to be multiplied by their alpha
    // already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("screenSize", ScreenSize());
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);

    for (const auto& [corners, fill] : list.quads()) {
        const GLuint texture = fill.font ? AtlasOf(*fill.font) : _textures.Of(fill.picture);
        if (std::find(_slots.begin(), _slots.end(), texture) == _slots.end()) {
            // A ninth texture draws the waiting batch first and then takes slot 0. Quads are not
            // reordered to save draws, so later ones still cover earlier ones.
            if (_slots.size() == kUnits.size()) Flush(stats);
            _slots.push_back(texture);
        }
        const auto slot =
            static_cast<float>(std::find(_slots.begin(), _slots.end(), texture) - _slots.begin());
        const float pictureStyle = fill.shapeOnly ? kShapeStyle : kPictureStyle;
        _batch.push_back({corners, fill.source, fill.color, slot, fill.font ? kGlyphStyle : pictureStyle});
    }
    Flush(stats);
    glBindVertexArray(0);
    return stats;
}

void CanvasPainter::Flush(DrawStats& stats) {
    // Without quads there are no slots either, and front() below needs one.
    if (_batch.empty()) return;
    // Spare units are filled too: one may still hold a depth texture, or the surface being drawn into.
    _slots.resize(kUnits.size(), _slots.front());
    // The test comes before the decrement, so the unsigned index runs from 7 to 0 without
    // wrapping. Unit 0 is left active.
    for (size_t unit = _slots.size(); unit-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, _slots[unit]);
    }
    const auto count = static_cast<GLsizei>(_batch.size());
    glBufferData(GL_ARRAY_BUFFER, count * static_cast<GLsizeiptr>(sizeof(Instance)), _batch.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    ++stats.drawCalls;
    stats.triangles += 2 * count;
    _batch.clear();
    _slots.clear();
}

GLuint CanvasPainter::AtlasOf(const Font& font) {
    constexpr int kSide = Font::kAtlasSide;
    Atlas& atlas = _atlases[&font];
    if (atlas.glyphCount == font.glyphCount()) return atlas.texture;

    // A count of 0 marks an atlas without storage. Later uploads reuse the storage and replace the
    // whole picture.
    if (atlas.glyphCount == 0) AllocateTexture(atlas.texture, GL_R8, kSide, kSide, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RED, GL_UNSIGNED_BYTE, font.atlas().data());
    atlas.glyphCount = font.glyphCount();
    return atlas.texture;
}

}  // namespace karn
