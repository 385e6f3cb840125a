// Starts a program and reports how long it took until its first top-level window was mapped and
// painted, and the program's resident memory at that moment; then ends the program.
//
//   startup_probe PROGRAM [ARGUMENTS...]
//
// Prints "<milliseconds> <resident KiB>" on success. Needs an X display (DISPLAY); a window
// counts as painted at the first damage the X server reports for it after it was mapped.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Timeout = std::chrono::seconds(60);

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void EndProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: startup_probe PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startup_probe: no X display\n", stderr);
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("startup_probe: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // Every top-level window the program creates is a child of the root without a window manager.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::perror("startup_probe: cannot start the program");
        _exit(127);
    }

    Window mapped = 0;
    const int connection = ConnectionNumber(display);
    while (Clock::now() - start < Timeout) {
        if (!XPending(display)) {
            pollfd ready{connection, POLLIN, 0};
            poll(&ready, 1, 100);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fputs("startup_probe: the program ended before it painted a window\n", stderr);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watched from its creation, so no paint between mapping and watching is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && !mapped &&
                   !event.xmap.override_redirect) {
            mapped = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            if (mapped && damage->drawable == mapped) {
                const auto elapsed =
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
                const long resident = ResidentKiB(pid);
                EndProgram(pid);
                std::printf("%.1f %ld\n", elapsed.count() / 1000.0, resident);
                return 0;
            }
        }
    }
    EndProgram(pid);
    std::fputs("startup_probe: no painted window in time\n", stderr);
    return 1;
}
