#include "clicks.h"

#include "platform/outline.h"
#include "platform/views/twips.h"

namespace clicks {

namespace {

Rect own(const Control& c)
{
    return {twipsToPixels(c.left()), twipsToPixels(c.top()), twipsToPixels(c.width()), twipsToPixels(c.height())};
}

bool inside(const Rect& r, Pixel p)
{
    return r.left <= p.x && p.x < r.left + r.width && r.top <= p.y && p.y < r.top + r.height;
}

// p is relative to the container's client area.
Control* hitWithin(const Container& container, Pixel p)
{
    for (Control* child : container.children()) {
        const Rect r = own(*child);
        // An outline lets presses through to what lies under it.
        if (!child->visible() || !inside(r, p) || dynamic_cast<const Outline*>(child))
            continue;
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            Control* deeper = hitWithin(*inner, {p.x - r.left, p.y - r.top});
            return deeper ? deeper : child;
        }
        return child;
    }
    return nullptr;
}

void collect(const Container& container, std::vector<Control*>& out)
{
    for (Control* child : container.children()) {
        out.push_back(child);
        if (const auto* inner = dynamic_cast<const Container*>(child))
            collect(*inner, out);
    }
}

} // namespace

Rect placement(const Control& control)
{
    Rect r = own(control);
    for (const Container* up = control.parent(); up && up->parent(); up = up->parent()) {
        const Rect outer = own(*up);
        r.left += outer.left;
        r.top += outer.top;
    }
    return r;
}

Control* hit(const Form& window, Pixel p)
{
    return window.visible() ? hitWithin(window, p) : nullptr;
}

std::vector<Control*> controls(const Form& window)
{
    std::vector<Control*> out;
    collect(window, out);
    return out;
}

bool responsive(const Form& window, const Control& c)
{
    if (!window.visible() || !window.enabled() || !c.enabled())
        return false;
    if (const auto* label = dynamic_cast<const Label*>(&c))
        return bool(label->onClick);
    if (const auto* button = dynamic_cast<const ::Button*>(&c))
        return bool(button->onClick);
    if (dynamic_cast<const OptionButton*>(&c))
        return true;
    if (const auto* picture = dynamic_cast<const Picture*>(&c))
        return bool(picture->onMouseDown);
    if (const auto* movie = dynamic_cast<const AnimatedPicture*>(&c))
        return bool(movie->onGotFocus);
    return false;
}

void click(const Form& window, Pixel p, int button, int shift)
{
    Control* target = hit(window, p);
    if (!target || !window.enabled() || !target->enabled())
        return;
    // A picture reports any button with its position; the other views act
    // on a left click only.
    if (const auto* picture = dynamic_cast<const Picture*>(target)) {
        const Rect r = placement(*picture);
        if (picture->onMouseDown)
            picture->onMouseDown(button, shift, (p.x - r.left) * twipsPerPixel, (p.y - r.top) * twipsPerPixel);
        return;
    }
    if (button != left)
        return;
    if (const auto* label = dynamic_cast<const Label*>(target); label && label->onClick)
        label->onClick();
    else if (const auto* b = dynamic_cast<const ::Button*>(target); b && b->onClick)
        b->onClick();
    else if (auto* option = dynamic_cast<OptionButton*>(target))
        option->press();
    else if (const auto* movie = dynamic_cast<const AnimatedPicture*>(target); movie && movie->onGotFocus)
        movie->onGotFocus();
}

} // namespace clicks
