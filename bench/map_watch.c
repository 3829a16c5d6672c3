/* Starts a program and prints how many milliseconds pass until its first
 * window is mapped, as the X server reports it; given a title, then also until
 * a window of that title is mapped. Then ends the program.
 * Usage: map_watch [-t title] <program> [args...] */
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "x_watch.h"

/* The next window mapped on the screen, or none once the bound has passed. */
static xcb_window_t next_mapped(xcb_connection_t* x, const struct timespec* start)
{
    struct pollfd watch = {.fd = xcb_get_file_descriptor(x), .events = POLLIN};
    for (;;) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x))) {
            const xcb_window_t window = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                                            ? ((xcb_map_notify_event_t*)event)->window
                                            : XCB_WINDOW_NONE;
            free(event);
            if (window != XCB_WINDOW_NONE)
                return window;
        }
        const double left = bound_ms - since(start);
        if (xcb_connection_has_error(x) || left <= 0 || poll(&watch, 1, (int)left + 1) < 0)
            return XCB_WINDOW_NONE;
    }
}

int main(int argc, char** argv)
{
    const char* title = NULL;
    if (argc > 2 && strcmp(argv[1], "-t") == 0) {
        title = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        fprintf(stderr, "usage: map_watch [-t title] <program> [args...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "map_watch: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    /* A round trip, so the server watches the root before the program starts. */
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), NULL));

    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    xcb_window_t window = next_mapped(x, &start);
    if (window != XCB_WINDOW_NONE) {
        printf("%.1f\n", since(&start));
        while (title && window != XCB_WINDOW_NONE && !titled(x, window, title))
            window = next_mapped(x, &start);
        if (title && window != XCB_WINDOW_NONE)
            printf("%.1f\n", since(&start));
        status = window == XCB_WINDOW_NONE;
    }
    if (status)
        fprintf(stderr, "map_watch: %s showed no window%s%s within %.0f s\n", argv[1], title ? " titled " : "",
                title ? title : "", bound_ms / 1e3);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    xcb_disconnect(x);
    return status;
}
