/*
 * Counts errors and faults first, then hands the line to the sink or standard error.
 */
#include "engine/system/log.h"

#include <array>
#include <cstdio>

#include "engine/system/service.h"

namespace karn {

void WriteLog(LogLevel level, const std::string& line) {
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "fault: "};
    Log& log = Service<Log>();
    if (level == LogLevel::Error) ++log.errors;
    if (level == LogLevel::Fault) ++log.faults;
    if (log.sink) {
        log.sink(level, line);
    } else {
        // Prefixes stand in the order of `LogLevel`; a sink gets the line without one.
        std::fprintf(stderr, "%s%s\n", kPrefixes.at(static_cast<size_t>(level)), line.c_str());
    }
}

}  // namespace karn
