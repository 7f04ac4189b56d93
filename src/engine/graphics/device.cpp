#include "engine/graphics/device.h"

#include <epoxy/gl.h>

#include "base/log.h"
#include "engine/graphics/frame_rendering.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/surface.h"
#include "engine/loop/application.h"
#include "engine/loop/frame_loop.h"

#ifdef __SANITIZE_ADDRESS__
// The driver keeps a few tables in statics, which would count as leaks once it was unloaded. So nothing is.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL does not shut the desktop bus down, in case others in the process use it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// The sanitizer's record of the drivers' dynamic thread-locals goes wrong with this C library, and its leak check then
// faults at exit while walking them. Our own thread-locals are static and are still searched.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Engine::Device {
namespace {

struct State {
    std::unique_ptr<Surface> surface;
    unsigned openings = 0;
    Base::Event<const SDL_Event&> windowEvent;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

void TakeEvents() {
    TheState().surface->TakeEvents();
}

void Present() {
    TheState().surface->Present();
}

constexpr std::pair<Phase, void (*)()> kFrameWork[] = {
    {Phase::Window, &TakeEvents}, {Phase::Cameras, &RenderFrame}, {Phase::Present, &Present}};

std::unique_ptr<Surface> OpenSurface(const Options& options) {
    if (!options.headless) {
        try {
            return Surface::OpenWindow(options);
        } catch (const Error& failure) {
            Base::LogWarning("Cannot open a window: {}. Running headless.", failure.what());
        }
    }
    return Surface::OpenHeadless();
}

}  // namespace

void Open(const Options& options) {
    Close();
    Screen::SetResolution(options.width, options.height);
    TheState().surface = OpenSurface(options);
    ++TheState().openings;
    for (const auto& [phase, work] : kFrameWork) {
        OnPhase(phase) += work;
    }
    Application::OnShutDown() += &Close;
}

void Close() {
    for (const auto& [phase, work] : kFrameWork) {
        OnPhase(phase) -= work;
    }
    Application::OnShutDown() -= &Close;
    TheState().surface.reset();
}

bool IsOpen() noexcept {
    return TheState().surface != nullptr;
}

bool HasWindow() noexcept {
    return IsOpen() && TheState().surface->IsWindow();
}

unsigned Generation() noexcept {
    return IsOpen() ? TheState().openings : 0;
}

std::string Name() {
    return IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

bool HasExtension(const std::string& name) {
    return IsOpen() && epoxy_has_gl_extension(name.c_str());
}

bool SupportsComputeShaders() {
    return IsOpen();
}

int GraphicsShaderLevel() {
    return SupportsComputeShaders() ? 50 : 0;
}

bool SupportsImageEffects() {
    return IsOpen();
}

bool SupportsDepthTextures() {
    return IsOpen();
}

bool SupportsTextureCopy() {
    return IsOpen() &&
           (epoxy_gl_version() >= 32 || HasExtension("GL_EXT_copy_image") || HasExtension("GL_OES_copy_image"));
}

Base::Event<const SDL_Event&>& OnWindowEvent() {
    return TheState().windowEvent;
}

}  // namespace Engine::Device
