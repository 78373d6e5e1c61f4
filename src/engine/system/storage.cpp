/*
 * Reads files in blocks and replaces them by way of a draft. The new bytes go to a second file,
 * reach the disk, and only then take the old name by a rename.
 */
#include "engine/system/storage.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "engine/system/application.h"

namespace karn {
namespace {

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // Flushing hands the stream's buffer to the system, which fsync then puts on the disk; the
    // other order would sync too little.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file))
        bytes.append(block.data(), count);
    // A count of zero ends the loop both at the end of the file and on an error.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    if (WriteAndSync(draft, bytes) && MoveFile(draft, path)) return true;
    // Removing the draft may change `errno`, so the first reason is kept.
    const int reason = errno;
    unlink(draft.c_str());
    errno = reason;
    return false;
}

bool MoveFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    if (App().host.dataChanged) App().host.dataChanged();
    return true;
}

}  // namespace karn
