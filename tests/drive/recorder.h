#pragma once

#include <AL/alc.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/al/speakers.h"
#include "drive/driver.h"
#include "mix/wav_file.h"

namespace karn {

/// Hears the game through the speakers, on a device that mixes only when asked, and writes what a sound card
/// would get to a WAV file: stereo floats at the mixer's rate, a frame's worth after every frame, so that the
/// file keeps to the game's time however fast the frames run.
class Recorder : public Listener {
public:
    /// `heard` picks the clips that sound; with none, all do. Throws a `std::runtime_error` when the file
    /// cannot be written or OpenAL cannot mix on request.
    explicit Recorder(const std::string& file, std::function<bool(const AudioClip&)> heard = {});
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;

    void AfterFrame() override;
    void HearHidden(float seconds) override;
    /// Drops what was recorded so far: the file starts from here. What sounds now goes on sounding.
    void Restart() { _file.Restart(); }

private:
    /// Mixes and writes what is due by `_dueFrames`.
    void Render();

    WavWriter _file;  // first, so that a file that cannot be made leaves no device open
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::optional<Speakers> _speakers;
    double _dueFrames = 0;  // of samples, since the start; a fraction is carried to the next frame
    double _writtenFrames = 0;
    std::vector<float> _mix;
};

}  // namespace karn
