#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/canvas/rect.h"
#include "engine/content/asset.h"

namespace karn {

/// A TrueType face. Its measures are in ems, from the pen's place on the baseline, y up. Glyphs are drawn
/// into an atlas as they are first shown, as distances to their edge, so one atlas is sharp at every size.
class Font : public Asset {
public:
    static constexpr std::string_view kFolder = "fonts";
    static constexpr std::string_view kExtension = ".ttf";
    static constexpr int kAtlasSide = 1024;
    static constexpr int kReach = 6;  // texels from a glyph's edge at which the distance runs out

    struct Glyph {
        Area box;     // empty for a blank
        Area source;  // in fractions of the atlas
    };

    Font();
    ~Font() override;

    float ascent() const { return _ascent; }
    float lineHeight() const { return _lineHeight; }
    /// How far the pen moves from `letter` to `next`, which is 0 at the end of a line.
    float Advance(char32_t letter, char32_t next) const;
    const Glyph& GlyphOf(char32_t letter);

    /// One byte a texel, the bottom row first: 128 on an edge and more inside. Empty before the first glyph.
    const std::vector<uint8_t>& atlas() const { return _atlas; }
    /// Grows whenever the atlas changes.
    size_t glyphCount() const { return _glyphs.size(); }

    void LoadFile(const std::string& file) override;

private:
    struct Face;

    Glyph Rasterize(char32_t letter);

    std::unique_ptr<Face> _face;
    float _ascent = 0;
    float _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::vector<uint8_t> _atlas;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;  // the atlas fills in rows, from the bottom left
};

}  // namespace karn
