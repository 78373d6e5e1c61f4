#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace karn {

class AudioClip;

/// Reads a clip's samples, a piece at a time. Throws a `ContentError` for a file that cannot be decoded.
///
/// A clip stored at half the rate of the mix is decoded whole as it opens, and brought up to that rate with a
/// proper filter: played as it is, OpenAL or a browser would interpolate it plainly, which leaves a mirror
/// image of its band above 11 kHz. The bake keeps only short clips at half the rate.
class Decoder {
public:
    explicit Decoder(const AudioClip& clip);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    /// One or two.
    int channels() const { return _channels; }
    /// Of the samples that `Read` gives.
    int rate() const { return _rate; }
    /// As the file holds them.
    int storedRate() const { return _storedRate; }

    /// The next `seconds` of interleaved samples. At the end there are fewer, unless `loop` goes round.
    std::vector<int16_t> Read(float seconds, bool loop);

private:
    /// Fills as many frames of `samples` as it can before the end, and says how many.
    int Next(std::span<int16_t> samples);
    void Rewind();

    std::string _bytes;
    stb_vorbis* _vorbis = nullptr;  // none once the clip is held whole
    int _channels = 0;
    int _rate = 0;
    int _storedRate = 0;
    std::vector<int16_t> _whole;  // a clip at half the rate, brought up to the mix's
    size_t _read = 0;             // of `_whole`
};

}  // namespace karn
