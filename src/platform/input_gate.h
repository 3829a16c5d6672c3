#pragma once

#include "platform/controls.h"

// The one way a person's input reaches a window's controls: every press
// and click of the views, every game key, every menu command and every
// screen reader's action passes here, and the same rule decides whether it
// is taken. Where it is, the window's input hook comes first, then the
// control's event; the computer calls the handlers directly and never
// passes here.
namespace input_gate {

// A rectangle of a window's client area, in twips.
struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const { return left <= x && x < right && top <= y && y < bottom; }
    bool holds(const Area& o) const { return left <= o.left && o.right <= right && top <= o.top && o.bottom <= bottom; }
};

// Where the control lies in its window's client area.
Area areaInWindow(const Control& control);

// The window that holds the control, or null while it lies in none.
const Form* windowOf(const Control& control);

// The front-most shown control at a point of the window's client area, a
// container's child before the container; null where only the window lies.
// An outline is only drawn: presses go through it.
Control* controlAt(const Form& window, double x, double y);

// It, every container above it and its window are visible, and no shown
// control in front of it covers it whole: a control still shows, and takes
// a click, where a neighbour overlaps its edge.
bool showing(const Control& control);

// It, every container above it and its window are enabled.
bool enabled(const Control& control);

// Showing and enabled.
bool takesInput(const Control& control);

// Whether a click raises an event of the control (a label's or button's
// Click, an option's selection, an animated picture's GotFocus).
bool answersClick(const Control& control);

// A press and release of a mouse button at a point of the window's client
// area, for the control the rule finds there: a picture hears any button
// at its point, the others a left click only.
void press(const Form& window, double x, double y, int button, int shift);

// The same with the point given within a control, as its view saw it.
void pressOn(const Control& control, double x, double y, int button, int shift);

// A click on the control as a whole, where no point is known: a focused
// button's Space, a screen reader's Press.
void click(Control& control);

// A key pressed in the window's play area (never in its menus or boxes).
void key(const Form& window, int keyCode, int shift);

// A menu command chosen by its menu or its shortcut: taken only while it,
// its menu and its window are enabled and the window is shown.
void choose(MenuItem& item);

// Held while a modal box is open: the box keeps its own keys and clicks,
// and no window takes any input until it closes, a screen reader's
// included.
class ModalBox {
public:
    ModalBox();
    ~ModalBox();
    ModalBox(const ModalBox&) = delete;
    ModalBox& operator=(const ModalBox&) = delete;
};

} // namespace input_gate
