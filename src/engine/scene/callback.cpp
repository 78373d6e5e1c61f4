/*
 * Writes a fault as one log line: the culprit's label, then the text.
 */
#include "engine/scene/callback.h"

#include "engine/system/log.h"

namespace karn {

void LogFault(const Entity& culprit, const char* what) {
    WriteLog(LogLevel::Fault, Format("{}: {}", culprit.Label(), what));
}

}  // namespace karn
