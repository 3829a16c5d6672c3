#pragma once

#include "platform/controls.h"

#include <vector>

// Presses on a window in whole pixels, as its views take them: through the
// input gate, which finds the control under the point and lets the press
// through only where the game's own rule lets it.
namespace clicks {

struct Pixel {
    int x = 0, y = 0;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

enum MouseButton : int { left = 1, right = 2, middle = 4 };

// The pixels the gate places the control on in its window's client area.
Rect placement(const Control& control);

// The control a press at p lands on; null when it lands on the window itself.
Control* hit(const Form& window, Pixel p);

// Every control of the window, containers included, front to back.
std::vector<Control*> controls(const Form& window);

// Whether a press with the left button would make the control act now.
bool responsive(const Control& control);

// A press and release at p with the given button and shift state.
void click(const Form& window, Pixel p, int button, int shift);

} // namespace clicks
