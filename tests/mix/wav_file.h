#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace karn {

/// The samples of a WAV file, interleaved, at a full scale of 1.
struct Recording {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    size_t frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    float seconds() const { return rate ? static_cast<float>(frames()) / static_cast<float>(rate) : 0; }
};

/// Reads a WAV file of 16-bit integers or 32-bit floats. Throws a `std::runtime_error` for anything else.
Recording ReadWav(const std::string& file);

/// Writes a WAV file of 32-bit floats as the samples come, so that a long recording never waits in memory.
/// A float file keeps what lies over full scale, where 16 bits would clip it unseen.
class WavWriter {
public:
    /// Throws a `std::runtime_error` when the file cannot be made.
    WavWriter(const std::string& file, int rate, int channels);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    /// Completes the sizes in the header.
    ~WavWriter();

    /// Interleaved.
    void Write(std::span<const float> samples);
    /// Drops all that was written, and starts again.
    void Restart();

private:
    void WriteHeader();

    std::string _path;
    std::ofstream _file;
    int _rate;
    int _channels;
    uint64_t _samples = 0;
};

}  // namespace karn
