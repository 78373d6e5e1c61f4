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

/// Whether the page at `page` is marked as a stream's last, and has all of its bytes.
bool EndsStream(std::string_view bytes, size_t page) {
    constexpr size_t kFlagsAt = 5;
    constexpr size_t kHeaderSize = 27;  // its last byte counts the segments, whose sizes follow
    constexpr int kLastPageFlag = 4;
    if (page == std::string_view::npos || page + kHeaderSize > bytes.size()) return false;
    const size_t segments = static_cast<uint8_t>(bytes[page + kHeaderSize - 1]);
    size_t end = page + kHeaderSize + segments;
    for (const char size : bytes.substr(page + kHeaderSize, segments)) end += static_cast<uint8_t>(size);
    return (bytes[page + kFlagsAt] & kLastPageFlag) != 0 && end <= bytes.size();
}

}  // namespace

// The first packet holds the sample rate, and the header of the last page the number of samples.
void AudioClip::LoadFile(const std::string& file) {
    constexpr std::string_view kFirstPacket = "\1vorbis";
    constexpr std::string_view kPageStart{"OggS\0", 5};
    constexpr size_t kRateAt = 12;
    constexpr size_t kSampleCountAt = 6;
    constexpr double kHighestRate = 192'000;

    const std::string bytes = Service<Library>().ReadFile(file);
    const auto numberAfter = [&bytes](size_t place, size_t offset) -> double {
        const bool there = place != std::string::npos && place + offset + 4 <= bytes.size();
        return there ? LittleEndian(bytes, place + offset) : 0;
    };
    const size_t lastPage = bytes.rfind(kPageStart);
    const double samples = numberAfter(lastPage, kSampleCountAt);
    const double rate = numberAfter(bytes.find(kFirstPacket), kRateAt);
    if (!EndsStream(bytes, lastPage) || samples == 0 || rate == 0 || rate > kHighestRate)
        throw ContentError(Format("{}: not a whole Ogg Vorbis sound", file));
    _length = static_cast<float>(samples / rate);
    _file = file;
}

}  // namespace karn
