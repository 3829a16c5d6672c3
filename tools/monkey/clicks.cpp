/*
 * Translates between the monkey's whole pixels and the twips of the input gate, leaving it to the
 * gate to decide where controls lie and what a press does.
 */
#include "clicks.h"

#include "platform/input_gate.h"
#include "platform/views/twips.h"

namespace clicks {

namespace {

// The middle of a pixel, in twips.
double twipsAt(int pixel)
{
    // The half keeps a point off the edge between two pixels: pixel 3 lies at 3.5 * twipsPerPixel.
    return (pixel + 0.5) * twipsPerPixel;
}

void collect(const Container& container, std::vector<Control*>& out)
{
    for (Control* child : container.children()) {
        out.push_back(child);
        // Contents follow directly after their container, at any depth.
        if (const auto* inner = child->asContainer())
            collect(*inner, out);
    }
}

} // namespace

Rect placement(const Control& control)
{
    const input_gate::Area a = input_gate::areaInWindow(control);
    const int left = twipsToPixels(a.left);
    const int top = twipsToPixels(a.top);
    // Subtracting converted edges makes left + width meet the converted right edge; converting the
    // width by itself could differ by a pixel.
    return {left, top, twipsToPixels(a.right) - left, twipsToPixels(a.bottom) - top};
}

Control* hit(const Form& window, Pixel p)
{
    return input_gate::controlAt(window, twipsAt(p.x), twipsAt(p.y));
}

std::vector<Control*> controls(const Form& window)
{
    std::vector<Control*> out;
    collect(window, out);
    return out;
}

bool responsive(const Control& c)
{
    const auto* picture = controlAs<Picture>(&c);
    // A picture also counts when it has only a mouse-down handler.
    return input_gate::takesInput(c) && (input_gate::answersClick(c) || (picture && picture->onMouseDown));
}

void click(const Form& window, Pixel p, int button, int shift)
{
    input_gate::press(window, twipsAt(p.x), twipsAt(p.y), button, shift);
}

} // namespace clicks
