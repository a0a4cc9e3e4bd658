// Types text into the focused X window as real key presses, one character
// every `interval` milliseconds, and prints for each the wall-clock time (in
// microseconds since the epoch) at which the press reached the X server. The
// real-window benchmarks match those times against when the page drew each
// character. "^s" in the text is Ctrl+S.
//
//   qm_type_keys INTERVAL_MS TEXT
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

long long wall_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

KeySym keysym_of(char c) {
    switch (c) {
    case ' ': return XK_space;
    case '.': return XK_period;
    case ',': return XK_comma;
    case '\n': return XK_Return;
    default: {
        char name[2] = {c, 0};
        return XStringToKeysym(name);
    }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INTERVAL_MS TEXT\n", argv[0]);
        return 2;
    }
    const int interval_ms = std::atoi(argv[1]);
    const std::string text = argv[2];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTEST\n");
        return 1;
    }
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    auto next = std::chrono::steady_clock::now();
    for (size_t i = 0; i < text.size(); ++i) {
        const bool ctrl = text[i] == '^' && i + 1 < text.size();
        if (ctrl) ++i;
        const char c = text[i];
        std::this_thread::sleep_until(next);
        next += std::chrono::milliseconds(interval_ms);
        const KeySym sym = keysym_of(c);
        const KeyCode code = XKeysymToKeycode(display, sym);
        if (code == 0) continue;
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper) XTestFakeKeyEvent(display, shift, True, CurrentTime);
        if (ctrl) XTestFakeKeyEvent(display, control, True, CurrentTime);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XSync(display, False);
        const long long sent = wall_us();
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        if (ctrl) XTestFakeKeyEvent(display, control, False, CurrentTime);
        if (upper) XTestFakeKeyEvent(display, shift, False, CurrentTime);
        XSync(display, False);
        std::printf("%lld\n", sent);
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
