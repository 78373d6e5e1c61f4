// A libFuzzer target for the progress reader; scripts/fuzz builds and runs it.
#include <cstdlib>

#include "game/core/progress/progress_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto progress = karn::DecodeProgress({reinterpret_cast<const char*>(data), size});
    // Whatever can be read must survive being saved again.
    if (progress && karn::DecodeProgress(karn::EncodeProgress(*progress)) != progress) std::abort();
    return 0;
}
