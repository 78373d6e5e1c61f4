#include "engine/audio/audio_clip.h"

#include <cstdint>

#include "engine/content/library.h"
#include "engine/system/service.h"

namespace karn {
namespace {

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t number = 0;
    for (size_t i = 4; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
}

}  // namespace

// The first packet holds the sample rate, and the header of the last page the number of samples.
void AudioClip::LoadFile(const std::string& file) {
    constexpr std::string_view kFirstPacket = "\1vorbis";
    constexpr std::string_view kPageStart{"OggS\0", 5};
    constexpr size_t kRateAt = 12;
    constexpr size_t kSampleCountAt = 6;

    const std::string bytes = Service<Library>().ReadFile(file);
    const auto numberAfter = [&](size_t place, size_t offset) {
        const bool there = place != std::string::npos && place + offset + 4 <= bytes.size();
        const uint32_t number = there ? LittleEndian(bytes, place + offset) : 0;
        if (number == 0) throw ContentError(Format("{}: not an Ogg Vorbis sound", file));
        return static_cast<double>(number);
    };
    _length = static_cast<float>(numberAfter(bytes.rfind(kPageStart), kSampleCountAt) /
                                 numberAfter(bytes.find(kFirstPacket), kRateAt));
    _file = file;
}

}  // namespace karn
