#pragma once

#include "engine/content/asset.h"

namespace karn {

/// An Ogg Vorbis file. Loading reads only how long it is; the backend decodes it when it is first heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds";
    static constexpr std::string_view kExtension = ".ogg";

    /// Seconds.
    float length() const { return _length; }
    /// Its path in the content folder.
    const std::string& file() const { return _file; }

    void LoadFile(const std::string& file) override;

private:
    std::string _file;
    float _length = 0;
};

}  // namespace karn
