// SPDX-License-Identifier: GPL-3.0-or-later
// startup-probe PROGRAM [ARGS...]: starts PROGRAM on the X display of
// $DISPLAY and prints, once its first top-level window is mapped (visible),
// the seconds since the start and the program's resident memory in KiB, then
// ends it. The same probe times Pegulator and the bare Qt window, so both are
// started and watched the same way.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup-probe PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup-probe: no X display\n");
        return 2;
    }
    // Told of every window mapped on the root window.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(event);
        if (!mapped)
            continue;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long kib = ResidentKiB(pid);
        std::printf("%.6f %ld\n", seconds, kib);
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        xcb_disconnect(x);
        return 0;
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    std::fprintf(stderr, "startup-probe: the X connection ended before a window was mapped\n");
    return 1;
}
