/*
 * Carries out what takes more than storing one value: parent links, window focus, exclusive
 * options, and loading and unloading a window. State is stored before the view or a handler is
 * told, so either reads the new values. Focus lives in the form found by climbing the parent
 * links, so a control outside a form records none.
 */
#include "platform/controls.h"

Control::Control(double left, double top, double width, double height)
    : left_(left), top_(top), width_(width), height_(height)
{
}

void Control::move(double left, double top)
{
    left_ = left;
    top_ = top;
    changed(Prop::Geometry);
}

void Control::setSize(double width, double height)
{
    width_ = width;
    height_ = height;
    changed(Prop::Geometry);
}

void Control::setAccessibleName(const QString& name)
{
    setAccessible(accessibleName_, name);
}

namespace {

// The window a control lies in: the top of its containers.
template <class C>
C* topOf(C* control)
{
    while (control->parent())
        control = control->parent();
    return control;
}

} // namespace

void Control::setFocus()
{
    focusTaken();
    changed(Prop::Focus);
}

// A window given the focus holds it in its play area, on no control.
void Control::focusTaken() const
{
    if (const auto* window = controlAs<Form>(topOf<const Control>(this)))
        window->focused_ = window == this ? nullptr : this;
}

bool Control::hasFocus() const
{
    const auto* window = controlAs<Form>(topOf<const Control>(this));
    // False for the window itself, as focusTaken stores null for it.
    return window && window->focused_ == this;
}

void Container::hold(std::initializer_list<Control*> frontToBack)
{
    // A second call adds its controls behind those already held.
    for (Control* child : frontToBack) {
        child->parent_ = this;
        children_.push_back(child);
    }
}

void OptionButton::setValue(bool selected)
{
    value_ = selected;
    changed(Prop::Value);
    // Clearing an option selects no other, so a group may have none selected.
    if (!selected || !parent())
        return;
    for (Control* sibling : parent()->children()) {
        auto* option = controlAs<OptionButton>(sibling);
        if (option && option != this && option->value_) {
            option->value_ = false;
            option->changed(Prop::Value);
        }
    }
}

void OptionButton::press()
{
    setValue(true);
    if (onClick)
        onClick();
}

Form::Form(const QString& caption, double clientWidth, double clientHeight)
    : Container(0, 0, clientWidth, clientHeight), caption_(caption)
{
    setVisible(false);
}

void Form::show()
{
    if (!loaded_) {
        // Set before loading runs, so a show from within it does not load again.
        loaded_ = true;
        loading();
    }
    setVisible(true);
}

bool Form::unload()
{
    if (!loaded_)
        return true;
    // Any value but zero left here by Form_Unload keeps the window loaded and shown.
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0)
        return false;
    loaded_ = false;
    setVisible(false);
    if (onUnloaded)
        onUnloaded();
    return true;
}

void Form::announce(const QString& text)
{
    // The same text said twice is passed on twice, unlike an accessible name.
    announcement_ = text;
    changed(Prop::Announced);
}

void Form::resized(double clientWidth, double clientHeight)
{
    setSize(clientWidth, clientHeight);
    if (onResize)
        onResize();
}

void Form::holdMenus(std::initializer_list<Menu*> leftToRight)
{
    for (Menu* menu : leftToRight) {
        // Menus get the window as parent but stay out of children(), so a walk of those does not
        // meet them.
        adopt(*menu);
        menus_.push_back(menu);
    }
}

MenuItem::MenuItem(const QString& caption, const QString& shortcut, const QStringList& alsoKeys)
    : Control(0, 0, 0, 0), caption_(caption), shortcut_(shortcut), alsoKeys_(alsoKeys)
{
}
