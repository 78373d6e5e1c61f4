// Pictures without a window, for tools and tests. Desktop only.
#pragma once

#include <string>

#include "backend/gl/gl_renderer.h"

namespace karn {

/// An OpenGL ES 3.0 context with no surface, current while it exists. Throws a `Fault` when there is none.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

/// Throws a `Fault` when the file cannot be written.
void WritePng(const std::string& file, const Screenshot& shot);

}  // namespace karn
