/*
 * Checks a PNG when it loads but decodes it only when its pixels are asked for. `LoadFile` takes
 * the size from the file's bytes and remembers the name; `Pixels` later reads the same file again
 * and holds the result against that size. Pictures made in memory hand back the pixels they were
 * given, or opaque black.
 */
#include "engine/graphics/picture.h"

#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "engine/content/library.h"
#include "engine/system/service.h"

namespace karn {
namespace {

constexpr int kChannels = 4;
constexpr int kLongestSide = 4096;  // what every phone can hold in a texture
constexpr std::string_view kLastChunk = "IEND";

const stbi_uc* Data(const std::string& bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

[[noreturn]] void Refuse(const std::string& file) {
    throw ContentError(Format("{}: is not a readable PNG picture", file));
}

}  // namespace

Picture::Picture(int width, int height, std::vector<uint8_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {}

void Picture::LoadFile(const std::string& file) {
    const std::string bytes = Service<Library>().ReadFile(file);
    // `stbi_info_from_memory` reads the size without decoding the picture, so a file cut short can
    // pass it. Looking for the name of the closing chunk catches that here, not at the first
    // `Pixels`.
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &_width, &_height, nullptr) ||
        bytes.rfind(kLastChunk) == std::string::npos)
        Refuse(file);
    if (_width > kLongestSide || _height > kLongestSide)
        throw ContentError(Format("{}: is larger than {} pixels", file, kLongestSide));
    _file = file;
}

std::vector<uint8_t> Picture::Pixels() const {
    if (!_pixels.empty()) return _pixels;
    const size_t count = static_cast<size_t>(_width) * _height * kChannels;
    if (_file.empty()) {
        std::vector<uint8_t> black(count);
        for (size_t alpha = kChannels - 1; alpha < count; alpha += kChannels) black[alpha] = UINT8_MAX;
        return black;
    }
    const std::string bytes = Service<Library>().ReadFile(_file);
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr,
                              kChannels),
        stbi_image_free);
    // `count` comes from the remembered size, so if the file had changed since, the copy below
    // could run past the decoded buffer.
    if (!decoded || width != _width || height != _height) Refuse(_file);
    return {decoded.get(), decoded.get() + count};
}

}  // namespace karn
