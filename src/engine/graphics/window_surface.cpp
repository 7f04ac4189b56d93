/*
 * Opens an SDL window with an OpenGL ES 3.1 context and connects it to the engine. TakeEvents
 * first applies the size and sleep settings that the game asked for, then turns SDL's events into
 * calls on Application and Screen and passes each event on to the listeners. Present stretches the
 * engine's own screen target over the window and swaps. The size last known is shared between the
 * two directions, so that a change made on one side is not sent back by the other.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "base/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/surface.h"
#include "engine/loop/application.h"

namespace Engine {
namespace {

/// Keeps SDL's video running, on a real display.
class Video {
public:
    Video() {
        // Left to search by itself, SDL has its libraries print errors of their own.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
            throw Device::Error("there is no display");
        }
        // SDL would otherwise turn SIGINT and SIGTERM into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Makes SDL create X11 contexts through EGL, not GLX.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // The click that focuses the window also arrives as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw Device::Error(fmt::format("there is no display ({})", SDL_GetError()));
        }
        if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
            // A constructor that throws gets no destructor call, so SDL is shut down by hand.
            SDL_Quit();
            throw Device::Error("there is no display");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

class WindowSurface final : public Surface {
public:
    // SDL reads the GL attributes when it creates the window and the context, so they are set
    // before both.
    explicit WindowSurface(const Device::Options& options) : m_size(options.width, options.height) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
        // A failed window leaves the context null too, so one test covers both failures.
        m_context.reset(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr);
        if (!m_context) {
            throw Device::Error(SDL_GetError());
        }
        // The frame loop keeps the pace.
        SDL_GL_SetSwapInterval(0);
        if (SDL_DisplayMode mode{}; SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode) == 0) {
            Screen::SetDisplayMode({{mode.w, mode.h}});
        }
    }

    ~WindowSurface() override { Screen::SetDisplayMode(std::nullopt); }

    [[nodiscard]] bool IsWindow() const noexcept override { return true; }

    void TakeEvents() override {
        ApplyScreenSettings();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                Application::Quit();
            } else if (event.type == SDL_APP_LOWMEMORY) {
                Base::RaiseGuarded(Application::OnLowMemory());
            } else if (event.type == SDL_WINDOWEVENT) {
                Follow(event.window);
            }
            // Runs for every event, after the engine's own handling, so listeners find the screen
            // and application state already updated.
            Base::RaiseGuarded(Device::OnWindowEvent(), event);
        }
    }

    void Present() override {
        glm::ivec2 size{};
        SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
        Screen::Target().BindAsTarget();
        // Rebinds only the drawing side to the window; the blit reads from the framebuffer that
        // BindAsTarget left on the reading side.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A scissor rectangle left on by earlier drawing would clip the blit.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        SDL_GL_SwapWindow(m_window.get());
    }

private:
    void ApplyScreenSettings() {
        if (const glm::ivec2 wanted = Screen::DisplaySize(); wanted != m_size) {
            // Recorded before the resize, so that the event SDL sends for this same size is
            // ignored in Follow.
            m_size = wanted;
            SDL_SetWindowSize(m_window.get(), wanted.x, wanted.y);
        }
        if (Screen::SleepTimeout() == Screen::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    void Follow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (const glm::ivec2 size(event.data1, event.data2); size != m_size) {
                    // A side reported as 0 is kept as 1, so the resolution is never empty.
                    m_size = glm::clamp(size, 1, kMaxImageSize);
                    Screen::SetResolution(m_size.x, m_size.y);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Application::SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                // Only minimizing pauses; restoring or maximizing resumes.
                Application::SetPaused(event.event == SDL_WINDOWEVENT_MINIMIZED);
                break;
            default:
                break;
        }
    }

    // Members are destroyed in reverse order: the context, then the window, and SDL itself last.
    // Moving this one below the others would shut SDL down while they still need it.
    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> m_context{nullptr, &SDL_GL_DeleteContext};
    glm::ivec2 m_size;
};

}  // namespace

// Throws Device::Error when there is no display or when the window or its context cannot be made.
std::unique_ptr<Surface> Surface::OpenWindow(const Device::Options& options) {
    return std::make_unique<WindowSurface>(options);
}

}  // namespace Engine
