/*
 * Turns a Vorbis file into interleaved 16-bit samples, along one of two paths chosen as the clip
 * opens. A clip at half the mix's rate is decoded and upsampled at once into `_whole`; any other
 * stays open in stb_vorbis and is decoded as it is read. A null `_vorbis` marks the first path:
 * `Next` and `Rewind` branch on it, so that `Read` treats both alike. The position carries over
 * from one `Read` to the next.
 */
#include "backend/al/decoder.h"

#include <algorithm>
#include <cmath>

#include "backend/al/speakers.h"
#include "backend/al/upsampler.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/library.h"
#include "engine/system/service.h"

// Last, because it leaves one-letter macros behind.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_vorbis.h>

namespace karn {
namespace {

std::vector<float> DecodeAll(stb_vorbis* vorbis, int channels) {
    std::vector<float> samples;
    std::vector<float> piece(static_cast<size_t>(4096 * channels));
    while (const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, channels, piece.data(),
                                                                       static_cast<int>(piece.size())))
        samples.insert(samples.end(), piece.begin(), piece.begin() + frames * channels);
    return samples;
}

/// At the scale, and with the rounding, of stb_vorbis's own.
int16_t ToShort(float sample) {
    // Clamped, as 1.0 becomes 32768, one more than fits, and the upsampling filter can overshoot
    // full scale.
    return static_cast<int16_t>(std::clamp(std::lround(sample * 32768), -32768L, 32767L));
}

}  // namespace

Decoder::Decoder(const AudioClip& clip)
    : _bytes(Service<Library>().ReadFile(clip.file())),
      _vorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_bytes.data()),
                                     static_cast<int>(_bytes.size()), nullptr, nullptr)) {
    if (!_vorbis) throw ContentError(Format("{}: cannot be decoded", clip.file()));
    const stb_vorbis_info info = stb_vorbis_get_info(_vorbis);
    _channels = std::min(info.channels, 2);
    _storedRate = static_cast<int>(info.sample_rate);
    _rate = _storedRate;
    // A clip at 22050 goes on to be upsampled; one at 48000, say, keeps its own rate.
    if (_storedRate * 2 != Speakers::kMixRate) return;

    _rate = Speakers::kMixRate;
    const std::vector<float> upsampled = Upsampled(DecodeAll(_vorbis, _channels), _channels);
    _whole.reserve(upsampled.size());
    for (const float sample : upsampled) _whole.push_back(ToShort(sample));
    // Closed before `_bytes` is emptied, since stb_vorbis reads from that memory without copying
    // it.
    stb_vorbis_close(_vorbis);
    _vorbis = nullptr;
    _bytes = {};
}

Decoder::~Decoder() {
    stb_vorbis_close(_vorbis);
}

std::vector<int16_t> Decoder::Read(float seconds, bool loop) {
    // Cut to whole frames before the channels are counted: 0.25 s of stereo at 44100 is 11025
    // frames, so 22050 samples.
    const int wanted = static_cast<int>(seconds * static_cast<float>(_rate)) * _channels;
    std::vector<int16_t> samples(static_cast<size_t>(wanted));
    int filled = 0;
    bool justRewound = false;
    while (filled < wanted) {
        const int frames = Next(std::span(samples).subspan(static_cast<size_t>(filled)));
        filled += frames * _channels;
        // Nothing read straight after a rewind means an empty clip, which would otherwise loop
        // here forever.
        if (frames == 0 && (!loop || justRewound)) break;
        justRewound = frames == 0;
        if (justRewound) Rewind();
    }
    samples.resize(static_cast<size_t>(filled));
    return samples;
}

int Decoder::Next(std::span<int16_t> samples) {
    if (_vorbis)
        return stb_vorbis_get_samples_short_interleaved(_vorbis, _channels, samples.data(),
                                                        static_cast<int>(samples.size()));
    // `_read` counts samples, not frames, and moves by whole frames, so each call starts on the
    // first channel.
    const size_t frames = std::min(samples.size(), _whole.size() - _read) / static_cast<size_t>(_channels);
    const auto start = _whole.begin() + static_cast<long>(_read);
    std::copy(start, start + static_cast<long>(frames * _channels), samples.begin());
    _read += frames * _channels;
    return static_cast<int>(frames);
}

void Decoder::Rewind() {
    if (_vorbis) {
        stb_vorbis_seek_start(_vorbis);
    } else {
        _read = 0;
    }
}

}  // namespace karn
