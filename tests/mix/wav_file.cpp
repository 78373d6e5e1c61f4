/*
 * Reads WAV files into a `Recording` and writes float WAV files as a stream. `ReadWav` walks the
 * chunks, remembers the format from one and returns at the first chunk of samples. `WavWriter`
 * puts down a header of fixed size at once, appends samples behind it while counting them, and
 * writes the header again over the first when it is destroyed, as only then are the sizes known.
 * Until that happens the header on disk claims no samples.
 */
#include "mix/wav_file.h"

#include <bit>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace karn {
namespace {

// `Put` and `Take` copy the bytes of a number as they lie in memory, without swapping.
static_assert(std::endian::native == std::endian::little, "WAV files are little-endian, as this machine");

constexpr uint16_t kIntegerFormat = 1;
constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kExtensibleFormat = 0xfffe;  // names one of the others further on
// 12 for RIFF and WAVE, 26 for the format chunk, 12 for the fact chunk and 8 for the head of the
// data chunk. It must change with `WriteHeader`, since `Restart` and the destructor count on it.
constexpr uint32_t kHeaderBytes = 58;  // up to the samples, with the chunk that a float file must have

template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Take(std::istream& file) {
    // Zeroed first, so a read at the end of the file gives 0 rather than chance bytes.
    T value{};
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

}  // namespace

// Chunk by chunk, so that the samples, which may be long, are read straight into their place.
Recording ReadWav(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    char riff[12] = {};
    stream.read(riff, sizeof riff);
    if (!stream || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
        throw std::runtime_error(file + ": not a WAV file");

    Recording recording;
    uint16_t format = 0;
    uint16_t bits = 0;
    for (char id[4]; stream.read(id, 4);) {
        const auto size = Take<uint32_t>(stream);
        // Chunks are padded to an even length: one of 5 bytes is followed by the next after 6.
        const std::streampos next = stream.tellg() + static_cast<std::streamoff>(size + (size & 1));
        if (std::string_view(id, 4) == "fmt ") {
            format = Take<uint16_t>(stream);
            recording.channels = Take<uint16_t>(stream);
            recording.rate = static_cast<int>(Take<uint32_t>(stream));
            // Skips the byte rate and the block size, which follow from the other fields.
            stream.ignore(6);
            bits = Take<uint16_t>(stream);
            if (format == kExtensibleFormat) {
                // Skips the extension's size, the valid bits and the channel mask; the real format
                // is the first two bytes of the identifier after them.
                stream.ignore(8);
                format = Take<uint16_t>(stream);
            }
        } else if (std::string_view(id, 4) == "data") {
            // The format chunk has to come before the samples; otherwise both values are still 0
            // and the file is refused.
            if (format == kFloatFormat && bits == 32) {
                recording.samples.resize(size / 4);
                stream.read(reinterpret_cast<char*>(recording.samples.data()),
                            static_cast<std::streamsize>(size / 4 * 4));
            } else if (format == kIntegerFormat && bits == 16) {
                std::vector<int16_t> integers(size / 2);
                stream.read(reinterpret_cast<char*>(integers.data()),
                            static_cast<std::streamsize>(size / 2 * 2));
                for (const int16_t sample : integers)
                    recording.samples.push_back(static_cast<float>(sample) / 32768);
            } else {
                throw std::runtime_error(file + ": neither 16-bit integers nor 32-bit floats");
            }
            // A file cut short keeps the samples that it has.
            recording.samples.resize(static_cast<size_t>(stream.gcount()) / (bits / 8));
            return recording;
        }
        // Passes over unknown chunks and whatever was left unread of the format chunk.
        stream.seekg(next);
    }
    throw std::runtime_error(file + ": has no samples");
}

WavWriter::WavWriter(const std::string& file, int rate, int channels)
    : _path(file), _file(file, std::ios::binary | std::ios::trunc), _rate(rate), _channels(channels) {
    if (!_file) throw std::runtime_error(file + ": cannot be written");
    WriteHeader();
}

WavWriter::~WavWriter() {
    _file.seekp(0);
    WriteHeader();
    _file.close();
    // What was written before a restart may lie past the end.
    std::error_code ignored;
    // Done after the close, when the stream has handed over its buffered bytes. The error code
    // keeps a failure from throwing out of the destructor.
    std::filesystem::resize_file(_path, kHeaderBytes + _samples * 4, ignored);
}

void WavWriter::Restart() {
    // The old header stays in place and the old samples are overwritten from the front.
    _file.seekp(kHeaderBytes);
    _samples = 0;
}

void WavWriter::Write(std::span<const float> samples) {
    _file.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size_bytes()));
    // Counts single samples, not frames.
    _samples += samples.size();
}

// The sizes are those of the samples so far; a file of more than 4 GB says the most that it can.
void WavWriter::WriteHeader() {
    // Leaving out the header's bytes keeps the RIFF size, which is 50 more than `bytes`, within 32
    // bits.
    const auto bytes = static_cast<uint32_t>(
        std::min<uint64_t>(_samples * 4, std::numeric_limits<uint32_t>::max() - kHeaderBytes));
    const auto channels = static_cast<uint16_t>(_channels);
    _file.write("RIFF", 4);
    Put<uint32_t>(_file, kHeaderBytes - 8 + bytes);
    _file.write("WAVEfmt ", 8);
    Put<uint32_t>(_file, 18);
    Put<uint16_t>(_file, kFloatFormat);
    Put<uint16_t>(_file, channels);
    Put<uint32_t>(_file, static_cast<uint32_t>(_rate));
    Put<uint32_t>(_file, static_cast<uint32_t>(_rate) * channels * 4);
    Put<uint16_t>(_file, static_cast<uint16_t>(channels * 4));
    Put<uint16_t>(_file, 32);
    Put<uint16_t>(_file, 0);
    _file.write("fact", 4);
    Put<uint32_t>(_file, 4);
    // The fact chunk counts frames: 88200 samples in stereo are 44100.
    Put<uint32_t>(_file,
                  static_cast<uint32_t>(std::min<uint64_t>(_samples / channels, bytes / 4 / channels)));
    _file.write("data", 4);
    Put<uint32_t>(_file, bytes);
}

}  // namespace karn
