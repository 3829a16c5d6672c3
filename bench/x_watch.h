/* What both X watchers share: the time since a start, and a window's title. */
#pragma once

#include <xcb/xcb.h>

#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Neither watcher waits longer than this for a window to show or draw. */
static const double bound_ms = 10000;

static double since(const struct timespec* start)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start->tv_sec) * 1e3 + (now.tv_nsec - start->tv_nsec) / 1e6;
}

/* The window's WM_NAME is the title, byte for byte, for an ASCII title in any
 * of the encodings a toolkit sets it in. */
static int titled(xcb_connection_t* x, xcb_window_t window, const char* title)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), NULL);
    if (!reply)
        return 0;
    const int length = xcb_get_property_value_length(reply);
    const int same = length == (int)strlen(title) && memcmp(xcb_get_property_value(reply), title, length) == 0;
    free(reply);
    return same;
}
