/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction,
 * so the folder lives as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace karn {

/// A folder that goes when the program ends.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "karn-drive-XXXXXX") {
        // mkdtemp fills in the X's in place, so _path then holds the real name.
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace karn
