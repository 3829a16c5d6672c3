#include "platform/input_gate.h"

#include "platform/outline.h"

#include <algorithm>

namespace input_gate {

namespace {

constexpr int leftButton = 1;

int openBoxes = 0;

// p is relative to the container's client area.
Control* controlWithin(const Container& container, double x, double y)
{
    for (Control* child : container.children()) {
        const bool under = child->left() <= x && x < child->left() + child->width() && child->top() <= y
                           && y < child->top() + child->height();
        if (!child->visible() || !under || dynamic_cast<const Outline*>(child))
            continue;
        if (const auto* inner = dynamic_cast<const Container*>(child)) {
            Control* deeper = controlWithin(*inner, x - child->left(), y - child->top());
            return deeper ? deeper : child;
        }
        return child;
    }
    return nullptr;
}

// Whether a shown control hides what lies behind it: an outline is only a
// line, and a see-through picture shows the controls behind it.
bool hides(const Control& c)
{
    const auto* picture = dynamic_cast<const Picture*>(&c);
    return c.visible() && !dynamic_cast<const Outline*>(&c) && !(picture && picture->seeThrough());
}

// Whether a control in front of the given one, at its own level or at the
// level of any container above it, covers it whole. A menu and its
// commands open beside the client area, over everything.
bool covered(const Control& control)
{
    const Area area = areaInWindow(control);
    for (const Control* c = &control; c->parent(); c = c->parent()) {
        const std::vector<Control*>& siblings = c->parent()->children();
        const auto at = std::find(siblings.begin(), siblings.end(), c);
        if (at == siblings.end() || dynamic_cast<const Menu*>(c->parent()))
            return false;
        for (auto front = siblings.begin(); front != at; ++front) {
            if (hides(**front) && areaInWindow(**front).holds(area))
                return true;
        }
    }
    return false;
}

bool upTheChain(const Control& control, bool (Control::*property)() const)
{
    for (const Control* c = &control; c; c = c->parent()) {
        if (!(c->*property)())
            return false;
    }
    return true;
}

bool windowTakesInput(const Form& window)
{
    return openBoxes == 0 && window.visible() && window.enabled();
}

// The window's hook, the one place where what happens at a person's next
// action happens.
void announce(const Form& window)
{
    if (window.onInput)
        window.onInput();
}

void raiseClick(Control& control)
{
    if (auto* label = dynamic_cast<Label*>(&control); label && label->onClick)
        label->onClick();
    else if (auto* button = dynamic_cast<Button*>(&control); button && button->onClick)
        button->onClick();
    else if (auto* option = dynamic_cast<OptionButton*>(&control))
        option->press();
    else if (auto* movie = dynamic_cast<AnimatedPicture*>(&control); movie && movie->onGotFocus)
        movie->onGotFocus();
}

} // namespace

Area areaInWindow(const Control& control)
{
    Area a{control.left(), control.top(), control.left() + control.width(), control.top() + control.height()};
    for (const Control* up = control.parent(); up && up->parent(); up = up->parent()) {
        a.left += up->left();
        a.right += up->left();
        a.top += up->top();
        a.bottom += up->top();
    }
    return a;
}

const Form* windowOf(const Control& control)
{
    const Control* top = &control;
    while (top->parent())
        top = top->parent();
    return dynamic_cast<const Form*>(top);
}

Control* controlAt(const Form& window, double x, double y)
{
    return window.visible() ? controlWithin(window, x, y) : nullptr;
}

bool showing(const Control& control)
{
    return windowOf(control) && upTheChain(control, &Control::visible) && !covered(control);
}

bool enabled(const Control& control)
{
    return upTheChain(control, &Control::enabled);
}

bool takesInput(const Control& control)
{
    return openBoxes == 0 && showing(control) && enabled(control);
}

bool answersClick(const Control& control)
{
    if (const auto* label = dynamic_cast<const Label*>(&control))
        return bool(label->onClick);
    if (const auto* button = dynamic_cast<const Button*>(&control))
        return bool(button->onClick);
    if (const auto* movie = dynamic_cast<const AnimatedPicture*>(&control))
        return bool(movie->onGotFocus);
    return dynamic_cast<const OptionButton*>(&control) != nullptr;
}

void press(const Form& window, double x, double y, int button, int shift)
{
    if (!windowTakesInput(window))
        return;
    announce(window);
    Control* target = controlAt(window, x, y);
    if (!target || !enabled(*target))
        return;
    if (auto* picture = dynamic_cast<Picture*>(target)) {
        const Area at = areaInWindow(*picture);
        if (picture->onMouseDown)
            picture->onMouseDown(button, shift, x - at.left, y - at.top);
    } else if (button == leftButton) {
        raiseClick(*target);
    }
}

void pressOn(const Control& control, double x, double y, int button, int shift)
{
    if (const Form* window = windowOf(control)) {
        const Area at = areaInWindow(control);
        press(*window, at.left + x, at.top + y, button, shift);
    }
}

void click(Control& control)
{
    const Form* window = windowOf(control);
    if (!window || !windowTakesInput(*window))
        return;
    announce(*window);
    if (takesInput(control))
        raiseClick(control);
}

void key(const Form& window, int keyCode, int shift)
{
    if (!windowTakesInput(window))
        return;
    announce(window);
    if (window.onKeyDown)
        window.onKeyDown(keyCode, shift);
}

void choose(MenuItem& item)
{
    const Form* window = windowOf(item);
    if (!window || !windowTakesInput(*window))
        return;
    announce(*window);
    if (enabled(item) && upTheChain(item, &Control::visible) && item.onClick)
        item.onClick();
}

ModalBox::ModalBox()
{
    ++openBoxes;
}

ModalBox::~ModalBox()
{
    --openBoxes;
}

} // namespace input_gate
