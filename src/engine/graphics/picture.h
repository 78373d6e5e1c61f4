#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/vector.h"

namespace karn {

/// Any texture or sprite: a PNG of content/pictures, or one made while the game runs, which its maker keeps
/// in a `std::unique_ptr`. Texture coordinates start at the bottom left.
class Picture : public Asset {
public:
    static constexpr std::string_view kFolder = "pictures";
    static constexpr std::string_view kExtension = ".png";

    Picture() = default;
    /// Opaque black, unless `pixels` are given.
    Picture(int width, int height, std::vector<uint8_t> pixels = {});

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Red, green, blue and alpha bytes, the top row first. A file is decoded anew on every call, so that
    /// only the backend's copy takes up memory.
    std::vector<uint8_t> Pixels() const;

    /// Reads the size only.
    void LoadFile(const std::string& file) override;

private:
    int _width = 0;
    int _height = 0;
    std::string _file;
    std::vector<uint8_t> _pixels;
};

/// A picture that a camera draws into. Its size is in the game's screen units; the backend uses no more
/// real pixels than it needs.
class RenderTexture : public Picture {
public:
    enum class Format { Color, Rgb565, Depth16 };

    RenderTexture(int width, int height, Format format = Format::Color)
        : Picture(width, height), _format(format) {}

    Format format() const { return _format; }

private:
    Format _format;
};

}  // namespace karn
