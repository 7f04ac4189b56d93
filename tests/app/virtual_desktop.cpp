/*
 * Acts from outside on the window of a private X server: resizes it, clicks in it, reads its
 * pixels and asks it to close. Each of these calls opens a short-lived Connection, which looks the
 * window up afresh and closes with the call, so no window id is kept between calls. The
 * constructor must run before the program opens its window, because it sets the environment that
 * picks the display.
 */
#include "virtual_desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace Testing {
namespace {

struct Connection {
    Connection() {
        if (!display) {
            throw std::runtime_error("the X server does not answer");
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        // Of several viewable children the last one wins; while none is mapped, window stays 0.
        for (const Window child : std::span(children, count)) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, child, &attributes);
            window = attributes.map_state == IsViewable ? child : window;
        }
        XFree(children);
    }
    ~Connection() { XCloseDisplay(display); }

    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
};

}  // namespace

VirtualDesktop::VirtualDesktop() {
    // With -displayfd the server writes its number only once it accepts connections, so this read
    // is also the wait for it.
    setenv("DISPLAY", (":" + m_server.ReadLine()).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

void VirtualDesktop::Resize(int width, int height) {
    const Connection x;
    XResizeWindow(x.display, x.window, width, height);
}

void VirtualDesktop::Click(int x, int y) {
    using std::to_string;
    RunProcess(
        {"xdotool", "mousemove", "--window", to_string(Connection().window), to_string(x), to_string(y), "click", "1"});
}

std::uint32_t VirtualDesktop::PixelAt(int x, int y) {
    const Connection connection;
    XImage* image = XGetImage(connection.display, connection.window, x, y, 1, 1, AllPlanes, ZPixmap);
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return pixel & 0xffffff;
}

void VirtualDesktop::Close() {
    const Connection x;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x.window;
    event.xclient.message_type = XInternAtom(x.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.display, "WM_DELETE_WINDOW", False));
    // Xlib only buffers the event; closing the connection at the end of the scope sends it.
    XSendEvent(x.display, x.window, False, NoEventMask, &event);
}

}  // namespace Testing
