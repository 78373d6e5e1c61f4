#pragma once

#include <fstream>
#include <string>

#include "drive/driver.h"
#include "drive/script.h"

namespace karn {

/// Views her after every turn and every walk of a script, to check how a whole walkthrough frames her. Each
/// stop appends a line of JSON to a file: the `level`, the `stop` ("turn" or "walk"), `at` ("file:line"), the
/// `command` and the view; and may save the picture as well. Stops where she is not in a level are skipped.
class StopViews {
public:
    /// Either may be empty. Throws a `DriveFailure` when the file cannot be written.
    StopViews(Viewer& viewer, const std::string& viewFile, std::string shotFolder);

    /// After `command` has run.
    void After(const Command& command);

private:
    Viewer& _viewer;
    std::ofstream _views;
    std::string _shotFolder;
    int _count = 0;
};

}  // namespace karn
