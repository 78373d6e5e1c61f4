/*
 * Keeps one OpenGL texture for each picture in use, and a surface beside it for pictures that
 * cameras draw into. Of uploads on first demand and afterwards finds the entry by the picture's
 * address. Once SurfaceOf has fitted a surface, Of hands out that surface's texture instead of the
 * uploaded one.
 */
#include "backend/gl/textures.h"

#include <algorithm>
#include <array>

namespace karn {
namespace {

constexpr int kChannels = 4;

void Upload(GLuint texture, int width, int height, std::vector<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size(); i += kChannels) {
        // Adding half the divisor rounds to nearest: 200 at alpha 128 is 25727 / 255, so 100.
        // Multiplying before the mipmaps are made keeps the colour of clear pixels from bleeding
        // into their neighbours.
        for (size_t part = i; part < i + 3; ++part)
            pixels[part] = static_cast<uint8_t>((pixels[part] * pixels[i + 3] + UINT8_MAX / 2) / UINT8_MAX);
    }
    FlipRows(pixels, height);
    // Counts the halvings down to one pixel: 256 by 64 gets 9 levels, 1 by 1 gets 1.
    int levels = 1;
    while (std::max(width, height) >> levels > 0) ++levels;
    AllocateTexture(texture, GL_RGBA8, width, height, GL_LINEAR, levels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void FlipRows(std::vector<uint8_t>& pixels, int height) {
    // The size must be a whole number of rows. With an odd height the middle row stays where it
    // is.
    const auto row = static_cast<std::ptrdiff_t>(pixels.size()) / std::max(height, 1);
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.end() - (y + 1) * row);
}

Textures::Textures() {
    Upload(_white, 1, 1, std::vector<uint8_t>(kChannels, UINT8_MAX));
}

GLuint Textures::Of(Ref<Picture> picture) {
    if (!picture) return _white;
    Entry* entry = Find(*picture);
    if (!entry) {
        // A target that no camera has drawn yet is not worth its full size.
        const bool undrawn = static_cast<bool>(picture.As<RenderTexture>());
        const Picture black(1, 1);
        const Picture& source = undrawn ? black : *picture;
        std::vector<uint8_t> pixels = source.Pixels();
        entry = &_entries[picture.get()];
        entry->picture = picture;
        Upload(entry->texture, source.width(), source.height(), std::move(pixels));
    }
    // A width of 0 means no camera has drawn here. Only SurfaceOf fits surfaces, and only for
    // render textures, so the cast below finds one.
    if (entry->surface.width() == 0) return entry->texture;
    const bool depthOnly = picture.As<RenderTexture>()->format() == RenderTexture::Format::Depth16;
    return depthOnly ? entry->surface.depth() : entry->surface.color();
}

Surface& Textures::SurfaceOf(RenderTexture& target, int width, int height) {
    // Called to make the entry, without which Find would return null. The table below must follow
    // the order of RenderTexture::Format.
    Of(target);
    constexpr std::array<GLenum, 3> kColors{GL_RGBA8, GL_RGB565, GL_NONE};
    Surface& surface = Find(target)->surface;
    surface.Fit({width, height, kColors.at(static_cast<size_t>(target.format())), GL_DEPTH_COMPONENT16});
    return surface;
}

void Textures::Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.picture; });
}

Textures::Entry* Textures::Find(const Picture& picture) {
    const auto found = _entries.find(&picture);
    if (found == _entries.end()) return nullptr;
    if (found->second.picture) return &found->second;
    _entries.erase(found);  // of an earlier picture at the same address
    return nullptr;
}

}  // namespace karn
