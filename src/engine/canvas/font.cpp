/*
 * Loads a TrueType file, measures its letters and draws them into one shared atlas. `LoadFile`
 * must succeed before anything else is asked of the font, as it sets up the face and the scale
 * that the rest use. Advances and glyphs are worked out on first use and then kept.
 */
#include "engine/canvas/font.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>

#include "engine/content/library.h"
#include "engine/system/service.h"

namespace karn {
namespace {

constexpr float kTexelsPerEm = 64;
// The value on a glyph's edge. It changes by 128 / 6, about 21, for each texel, so it reaches 0
// six texels outside.
constexpr uint8_t kEdge = 128;

uint64_t BigEndian(std::string_view bytes) {
    uint64_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

/// Whether every table that the file's directory lists lies inside the file. The font library never checks.
bool IsWholeTrueType(std::string_view bytes) {
    constexpr std::string_view kSignature{"\0\1\0\0", 4};
    constexpr size_t kHeaderSize = 12;
    constexpr size_t kEntrySize = 16;  // name, checksum, offset, length
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kSignature)) return false;
    // Bytes 4 and 5 count the tables: 10 of them end the directory at 12 + 16 * 10 = 172.
    const uint64_t directoryEnd = kHeaderSize + kEntrySize * BigEndian(bytes.substr(4, 2));
    if (directoryEnd > bytes.size()) return false;
    for (size_t entry = kHeaderSize; entry < directoryEnd; entry += kEntrySize) {
        // The sum is made in 64 bits, so two large 32-bit numbers cannot wrap round and pass.
        if (BigEndian(bytes.substr(entry + 8, 4)) + BigEndian(bytes.substr(entry + 12, 4)) > bytes.size())
            return false;
    }
    return true;
}

}  // namespace

// `info` points into `bytes`, which must stay unchanged for as long as the face is in use.
struct Font::Face {
    std::string bytes;
    stbtt_fontinfo info{};
    float emsPerUnit = 0;
    // Kerning is slow to look up, and a text is laid out anew for every frame.
    std::map<std::pair<char32_t, char32_t>, float> advances;
};

Font::Font() : _face(std::make_unique<Face>()) {}
// Defined here because destroying the `unique_ptr` needs the complete `Face`.
Font::~Font() = default;

void Font::LoadFile(const std::string& file) {
    _face->bytes = Service<Library>().ReadFile(file);
    if (!IsWholeTrueType(_face->bytes) ||
        !stbtt_InitFont(&_face->info, reinterpret_cast<const unsigned char*>(_face->bytes.data()), 0))
        throw ContentError(Format("{}: not a whole TrueType font", file));

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_face->info, &ascent, &descent, &gap);
    _face->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&_face->info, 1);
    _ascent = static_cast<float>(ascent) * _face->emsPerUnit;
    // `descent` is negative below the baseline, so subtracting it adds: 800 - (-200) + 90 makes
    // 1090 units.
    _lineHeight = static_cast<float>(ascent - descent + gap) * _face->emsPerUnit;
}

float Font::Advance(char32_t letter, char32_t next) const {
    // Kept per pair, since kerning depends on both letters. A new entry holds 0 until the return
    // below fills it.
    const auto [known, isNew] = _face->advances.try_emplace({letter, next});
    if (!isNew) return known->second;

    int units = 0;
    stbtt_GetCodepointHMetrics(&_face->info, static_cast<int>(letter), &units, nullptr);
    if (next)
        units +=
            stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(letter), static_cast<int>(next));
    return known->second = static_cast<float>(units) * _face->emsPerUnit;
}

// Blanks and glyphs that found no room are kept too, so each letter is tried, and warned about,
// only once. The reference stays valid as more glyphs come, because a map does not move its
// elements.
const Font::Glyph& Font::GlyphOf(char32_t letter) {
    const auto known = _glyphs.find(letter);
    return known != _glyphs.end() ? known->second : _glyphs[letter] = Rasterize(letter);
}

Font::Glyph Font::Rasterize(char32_t letter) {
    int width = 0, height = 0, left = 0, top = 0;  // y down
    const auto release = [](uint8_t* texels) { stbtt_FreeSDF(texels, nullptr); };
    const std::unique_ptr<uint8_t, decltype(release)> texels(
        stbtt_GetCodepointSDF(&_face->info, _face->emsPerUnit * kTexelsPerEm, static_cast<int>(letter),
                              kReach, kEdge, float{kEdge} / kReach, &width, &height, &left, &top),
        release);
    // A letter without an outline, such as a space, gets empty areas and takes no room.
    if (!texels) return {};

    // The next row starts above the tallest glyph of this one, so glyphs never overlap.
    if (_shelfX + width > kAtlasSide) {
        _shelfY += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    if (_shelfY + height > kAtlasSide) {
        LogWarning("Font {} has no room for more glyphs", path);
        return {};
    }
    _atlas.resize(size_t{kAtlasSide} * kAtlasSide);
    for (ptrdiff_t row = 0; row < height; ++row) {
        // Turns the picture over, as it comes top row first: with a height of 10, atlas row 0
        // takes row 9.
        std::copy_n(texels.get() + (height - 1 - row) * width, width,
                    _atlas.begin() + (_shelfY + row) * kAtlasSide + _shelfX);
    }

    const auto box = [&](int x, int y, float unit) {
        const auto point = [unit](int a, int b) {
            return Vec2{static_cast<float>(a), static_cast<float>(b)} / unit;
        };
        return Area{point(x, y), point(x + width, y + height)};
    };
    // `top` counts downwards from the baseline, so the lower edge is -top - height: -40 and 50
    // give -10, ten texels below the baseline.
    const Glyph glyph{box(left, -top - height, kTexelsPerEm), box(_shelfX, _shelfY, kAtlasSide)};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return glyph;
}

}  // namespace karn
