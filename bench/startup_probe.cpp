// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long a program takes from being started to mapping its first top-level window
// on the X server in $DISPLAY, and its peak memory, over several runs:
//   startup_probe RUNS PROGRAM [ARGS...]
// It watches the root window for the map, then ends the program.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    long peak_kib = 0;
};

bool run_once(char** argv, Run& run) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    bool mapped = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            break;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    xcb_disconnect(connection);

    // Let the program settle into its event loop, so that its peak includes its first paint.
    usleep(300 * 1000);
    kill(child, SIGTERM);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run.peak_kib = usage.ru_maxrss;
    return mapped;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe RUNS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        Run run;
        if (!run_once(argv + 2, run)) {
            std::fprintf(stderr, "startup_probe: %s mapped no window\n", argv[2]);
            return 1;
        }
        times.push_back(run.milliseconds);
        peak = std::max(peak, run.peak_kib);
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f %ld\n", times[times.size() / 2], peak);
    return 0;
}
