#include "backend/al/decoder.h"

#include <algorithm>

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

Decoder::Decoder(const AudioClip& clip)
    : _bytes(Service<Library>().ReadFile(clip.file())),
      _vorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_bytes.data()),
                                     static_cast<int>(_bytes.size()), nullptr, nullptr)) {
    if (!_vorbis) throw ContentError(Format("{}: cannot be decoded", clip.file()));
    const stb_vorbis_info info = stb_vorbis_get_info(_vorbis);
    _channels = std::min(info.channels, 2);
    _rate = static_cast<int>(info.sample_rate);
}

Decoder::~Decoder() {
    stb_vorbis_close(_vorbis);
}

std::vector<int16_t> Decoder::Read(float seconds, bool loop) {
    const int wanted = static_cast<int>(seconds * static_cast<float>(_rate)) * _channels;
    std::vector<int16_t> samples(static_cast<size_t>(wanted));
    int filled = 0;
    bool justRewound = false;
    while (filled < wanted) {
        const int frames = stb_vorbis_get_samples_short_interleaved(_vorbis, _channels,
                                                                    samples.data() + filled, wanted - filled);
        filled += frames * _channels;
        if (frames == 0 && (!loop || justRewound)) break;
        justRewound = frames == 0;
        if (justRewound) stb_vorbis_seek_start(_vorbis);
    }
    samples.resize(static_cast<size_t>(filled));
    return samples;
}

}  // namespace karn
