/*
 * Opens an OpenGL ES 3.1 context through EGL's surfaceless platform, with no window or screen
 * behind it. The display is opened first and the context is made current without a surface, so the
 * default framebuffer has no pixels and drawing needs framebuffer objects. Each failed check on
 * the way ends in a thrown `Device::Error`.
 */
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/graphics/surface.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view reason) {
    throw Device::Error(fmt::format(
        "No usable EGL: {}. Install the packages libegl1, libegl-mesa0, libgles2 and libgl1-mesa-dri.", reason));
}

EGLDisplay OpenDisplay() {
    if (!epoxy_has_egl()) {
        Fail("the library is missing");
    }
    // This is a client extension, so it is looked up without a display, before one is asked for on
    // that platform.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        Fail("no driver has the surfaceless platform");
    }
    const EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr)) {
        Fail("the driver does not start");
    }
    return display;
}

class HeadlessSurface final : public Surface {
public:
    HeadlessSurface() : m_display(OpenDisplay()) {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        if (!m_context || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
            // The destructor does not run for an object whose constructor throws, so the display
            // is closed here.
            eglTerminate(m_display);
            Fail("the driver has no OpenGL ES 3.1");
        }
    }

    ~HeadlessSurface() override {
        // A context that is still current is only marked for deletion, so it is released before it
        // is destroyed.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
        eglTerminate(m_display);
    }

    [[nodiscard]] bool IsWindow() const noexcept override { return false; }

    /// Nothing else keeps frames from piling up in the driver.
    void Present() override { glFinish(); }

private:
    EGLDisplay m_display;
    EGLContext m_context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<Surface> Surface::OpenHeadless() {
    return std::make_unique<HeadlessSurface>();
}

}  // namespace Engine
