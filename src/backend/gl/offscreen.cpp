/*
 * Makes an OpenGL ES context current through EGL without a window or surface, and writes pictures
 * to PNG files.
 */
#include "backend/gl/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/system/log.h"

namespace karn {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    // One check covers each step: if initializing, binding the API or creating the context failed,
    // _context is still null.
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw Fault("There is no OpenGL ES 3.0 to draw with offscreen.");
}

OffscreenContext::~OffscreenContext() {
    // Released first, since EGL puts off destroying a context while it is current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void WritePng(const std::string& file, const Screenshot& shot) {
    constexpr int kChannels = 4;
    // A stride of 0 tells stb that the rows follow each other without gaps.
    if (!stbi_write_png(file.c_str(), shot.width, shot.height, kChannels, shot.pixels.data(), 0))
        throw Fault(Format("{}: cannot be written", file));
}

}  // namespace karn
