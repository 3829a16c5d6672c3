/* Presses a key as a player would and prints how many milliseconds pass
 * until a window of the title is mapped and until the X server first shows
 * a frame drawn in it, as its Damage extension reports.
 * Usage: frame_watch <keysym, in hex> <title> */
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "x_watch.h"

/* Every window drawn in from now on reports its first drawing. */
static void watch_drawing(xcb_connection_t* x, xcb_window_t window)
{
    xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
}

static void watch_windows(xcb_connection_t* x, xcb_window_t root)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), NULL);
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        watch_drawing(x, children[i]);
    free(tree);
}

static xcb_keycode_t keycode_of(xcb_connection_t* x, xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), NULL);
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int i = 0; !found && i < count * map->keysyms_per_keycode; ++i)
            if (syms[i] == keysym)
                found = (xcb_keycode_t)(setup->min_keycode + i / map->keysyms_per_keycode);
        free(map);
    }
    return found;
}

static void press(xcb_connection_t* x, xcb_window_t root, xcb_keycode_t key)
{
    xcb_test_fake_input(x, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(x, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(x);
}

/* Until the window of the title, mapped since the key, is drawn in: prints
 * the time to its map and to that drawing. */
static int watch(xcb_connection_t* x, uint8_t damage_event, const char* title, const struct timespec* start)
{
    struct pollfd connection = {.fd = xcb_get_file_descriptor(x), .events = POLLIN};
    xcb_window_t mapped = XCB_WINDOW_NONE;
    double mapped_ms = 0;
    for (;;) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x))) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                watch_drawing(x, ((xcb_create_notify_event_t*)event)->window);
                xcb_flush(x);
            } else if (type == XCB_MAP_NOTIFY && mapped == XCB_WINDOW_NONE &&
                       titled(x, ((xcb_map_notify_event_t*)event)->window, title)) {
                mapped = ((xcb_map_notify_event_t*)event)->window;
                mapped_ms = since(start);
            } else if (type == damage_event + XCB_DAMAGE_NOTIFY && mapped != XCB_WINDOW_NONE &&
                       ((xcb_damage_notify_event_t*)event)->drawable == mapped) {
                printf("%.1f %.1f\n", mapped_ms, since(start));
                free(event);
                return 0;
            }
            free(event);
        }
        const double left = bound_ms - since(start);
        if (xcb_connection_has_error(x) || left <= 0 || poll(&connection, 1, (int)left + 1) < 0)
            return 1;
    }
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: frame_watch <keysym, in hex> <title>\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "frame_watch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "frame_watch: the X server has no Damage extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), NULL));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_keycode_t key = keycode_of(x, (xcb_keysym_t)strtoul(argv[1], NULL, 16));
    if (!key) {
        fprintf(stderr, "frame_watch: no key gives keysym %s\n", argv[1]);
        return 1;
    }
    watch_windows(x, root);
    /* A round trip, so the server watches every window before the key. */
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), NULL));

    struct timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    press(x, root, key);
    const int status = watch(x, damage->first_event, argv[2], &start);
    if (status)
        fprintf(stderr, "frame_watch: no window titled %s was drawn within %.0f s\n", argv[2], bound_ms / 1e3);
    xcb_disconnect(x);
    return status;
}
