#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct stb_vorbis;

namespace karn {

class AudioClip;

/// Reads a clip's samples, a piece at a time. Throws a `ContentError` for a file that cannot be decoded.
class Decoder {
public:
    explicit Decoder(const AudioClip& clip);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    /// One or two.
    int channels() const { return _channels; }
    int rate() const { return _rate; }

    /// The next `seconds` of interleaved samples. At the end there are fewer, unless `loop` goes round.
    std::vector<int16_t> Read(float seconds, bool loop);

private:
    std::string _bytes;
    stb_vorbis* _vorbis = nullptr;
    int _channels = 0;
    int _rate = 0;
};

}  // namespace karn
