/*
 * Routes a person's presses, clicks, keys and menu choices to a window's controls. A press, click
 * or menu choice first needs a visible, enabled window and no modal box open, then runs the
 * window's hook, and only then decides on the control, so what the hook hides or disables already
 * counts for the same action. Hit testing walks down from the window to the front-most child,
 * while the visible, enabled and covering tests climb from the control through its parents. The
 * count of open boxes is the one state they share.
 */
#include "platform/input_gate.h"

#include <algorithm>

namespace input_gate {

namespace {

constexpr int leftButton = 1;

// A count, not a flag: with two boxes nested, closing the inner one leaves 1 and the windows still
// take no input.
int openBoxes = 0;

// The control's rectangle in its container's client area.
Area ownArea(const Control& c)
{
    return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

Area shifted(Area a, const Control& by)
{
    return {a.left + by.left(), a.top + by.top(), a.right + by.left(), a.bottom + by.top()};
}

// p is relative to the container's client area.
Control* controlWithin(const Container& container, double x, double y)
{
    // Children are listed front-most first, so the first match wins; covered() relies on the same
    // order.
    for (Control* child : container.children()) {
        if (!child->visible() || !child->takesPresses() || !ownArea(*child).contains(x, y))
            continue;
        if (const auto* inner = child->asContainer()) {
            // The point moves into the child's own coordinates: x 310 over a container at left 200
            // becomes 110. Where no inner child takes it, the container itself is the answer.
            Control* deeper = controlWithin(*inner, x - child->left(), y - child->top());
            return deeper ? deeper : child;
        }
        return child;
    }
    return nullptr;
}

// Whether a control in front of the given one, at its own level or at the
// level of any container above it, covers it whole. A menu, which is none
// of its window's children, opens over everything.
bool covered(const Control& control)
{
    Area area = ownArea(control); // in the client area of the level's container
    for (const Control* c = &control; c->parent(); c = c->parent()) {
        const std::vector<Control*>& siblings = c->parent()->children();
        const auto at = std::find(siblings.begin(), siblings.end(), c);
        if (at == siblings.end())
            return false;
        // One sibling must hold the whole area; two that hide half each do not count as covering
        // it.
        for (auto front = siblings.begin(); front != at; ++front) {
            const Control& f = **front;
            if (f.visible() && f.hidesBehind() && ownArea(f).holds(area))
                return true;
        }
        area = shifted(area, *c->parent());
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
    // These kinds and handler tests match those in answersClick(), so a change to one belongs in
    // the other as well.
    if (auto* label = controlAs<Label>(&control); label && label->onClick)
        label->onClick();
    else if (auto* button = controlAs<Button>(&control); button && button->onClick)
        button->onClick();
    else if (auto* option = controlAs<OptionButton>(&control))
        option->press();
    else if (auto* movie = controlAs<AnimatedPicture>(&control); movie && movie->onGotFocus)
        movie->onGotFocus();
}

} // namespace

Area areaInWindow(const Control& control)
{
    Area a = ownArea(control);
    // Stops before the window, whose own position is no part of its client area. A control at left
    // 100 in a frame at left 200 gives 300.
    for (const Control* up = control.parent(); up && up->parent(); up = up->parent())
        a = shifted(a, *up);
    return a;
}

const Form* windowOf(const Control& control)
{
    const Control* top = &control;
    while (top->parent())
        top = top->parent();
    return controlAs<Form>(top);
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
    if (const auto* label = controlAs<Label>(&control))
        return bool(label->onClick);
    if (const auto* button = controlAs<Button>(&control))
        return bool(button->onClick);
    if (const auto* movie = controlAs<AnimatedPicture>(&control))
        return bool(movie->onGotFocus);
    return controlAs<OptionButton>(&control) != nullptr;
}

void press(const Form& window, double x, double y, int button, int shift)
{
    if (!windowTakesInput(window))
        return;
    announce(window);
    if (window.onPress)
        window.onPress();
    // Looked up after both handlers, since they may change what lies at the point. A disabled
    // target swallows the press; it does not fall through to a control behind.
    Control* target = controlAt(window, x, y);
    if (!target || !enabled(*target))
        return;
    if (auto* picture = controlAs<Picture>(target)) {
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
        // The control is searched for again at this point, so another one in front of it there
        // gets the press instead.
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
    // The hook has already run even when the item is refused here; unlike in click(), covering is
    // not tested.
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
