#include "mix/wav_file.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

namespace karn {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian, as this machine");

constexpr uint16_t kIntegerFormat = 1;
constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kExtensibleFormat = 0xfffe;  // names one of the others further on
constexpr uint32_t kHeaderBytes = 58;  // up to the samples, with the chunk that a float file must have

template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Take(const std::string& bytes, size_t at) {
    T value{};
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

}  // namespace

Recording ReadWav(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), {});
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(file + ": not a WAV file");

    Recording recording;
    uint16_t format = 0;
    uint16_t bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = std::min<size_t>(Take<uint32_t>(bytes, at + 4), bytes.size() - at - 8);
        const size_t body = at + 8;
        if (id == "fmt ") {
            format = Take<uint16_t>(bytes, body);
            recording.channels = Take<uint16_t>(bytes, body + 2);
            recording.rate = static_cast<int>(Take<uint32_t>(bytes, body + 4));
            bits = Take<uint16_t>(bytes, body + 14);
            if (format == kExtensibleFormat) format = Take<uint16_t>(bytes, body + 24);
        } else if (id == "data") {
            if (format == kFloatFormat && bits == 32) {
                recording.samples.resize(size / 4);
                std::memcpy(recording.samples.data(), bytes.data() + body, recording.samples.size() * 4);
            } else if (format == kIntegerFormat && bits == 16) {
                for (size_t i = 0; i + 2 <= size; i += 2)
                    recording.samples.push_back(static_cast<float>(Take<int16_t>(bytes, body + i)) / 32768);
            } else {
                throw std::runtime_error(file + ": neither 16-bit integers nor 32-bit floats");
            }
            return recording;
        }
        at = body + size + (size & 1);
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
    std::filesystem::resize_file(_path, kHeaderBytes + _samples * 4, ignored);
}

void WavWriter::Restart() {
    _file.seekp(kHeaderBytes);
    _samples = 0;
}

void WavWriter::Write(std::span<const float> samples) {
    _file.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size_bytes()));
    _samples += samples.size();
}

// The sizes are those of the samples so far; a file of more than 4 GB says the most that it can.
void WavWriter::WriteHeader() {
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
    Put<uint32_t>(_file,
                  static_cast<uint32_t>(std::min<uint64_t>(_samples / channels, bytes / 4 / channels)));
    _file.write("data", 4);
    Put<uint32_t>(_file, bytes);
}

}  // namespace karn
