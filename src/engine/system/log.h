#pragma once

#include <functional>
#include <stdexcept>

#include "engine/system/text.h"

namespace karn {

/// Stops the hook, routine or callback that throws it. The frame goes on, and the log names the object.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning, Error, Fault };

/// Where the run's log lines go, and how many of them were bad news.
struct Log {
    /// Standard error, unless replaced.
    std::function<void(LogLevel, const std::string&)> sink;
    int errors = 0;
    int faults = 0;
};

void WriteLog(LogLevel level, const std::string& line);

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... arguments) {
    WriteLog(LogLevel::Info, Format(pattern, arguments...));
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... arguments) {
    WriteLog(LogLevel::Warning, Format(pattern, arguments...));
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... arguments) {
    WriteLog(LogLevel::Error, Format(pattern, arguments...));
}

}  // namespace karn
