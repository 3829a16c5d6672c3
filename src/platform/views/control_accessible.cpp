#include "platform/views/control_accessible.h"

#include "platform/input_gate.h"
#include "platform/views/showing_watch.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

// The control each view shows, for the factory Qt asks.
QHash<const QObject*, Control*>& controls()
{
    static QHash<const QObject*, Control*> all;
    return all;
}

QAccessible::Role roleOf(const Control& control)
{
    switch (control.accessibleRole()) {
    case Control::Role::toggle:
    case Control::Role::pressItem:
        return QAccessible::Button;
    case Control::Role::link:
        return QAccessible::Link;
    case Control::Role::group:
        return QAccessible::Grouping;
    case Control::Role::ofKind:
        break;
    }
    if (dynamic_cast<const OptionButton*>(&control))
        return QAccessible::RadioButton;
    if (dynamic_cast<const Button*>(&control) || input_gate::answersClick(control))
        return QAccessible::Button;
    if (dynamic_cast<const Picture*>(&control) || dynamic_cast<const AnimatedPicture*>(&control))
        return QAccessible::Graphic;
    return QAccessible::StaticText;
}

// An item pressed where it lies: a click at its middle, on whatever the
// gate finds there (a card row under the card's picture).
struct Middle {
    const Form* window = nullptr;
    double x = 0, y = 0;
};

Middle middleOf(const Control& control)
{
    const input_gate::Area a = input_gate::areaInWindow(control);
    return {input_gate::windowOf(control), (a.left + a.right) / 2, (a.top + a.bottom) / 2};
}

// What a press at the item's middle reaches, where it takes one.
const Control* pressedAt(const Control& control)
{
    const Middle m = middleOf(control);
    const Control* target = m.window ? input_gate::controlAt(*m.window, m.x, m.y) : nullptr;
    const auto* picture = dynamic_cast<const Picture*>(target);
    const bool answers = picture ? bool(picture->onMouseDown) : target && input_gate::answersClick(*target);
    return answers && input_gate::takesInput(*target) ? target : nullptr;
}

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* view, Control& control)
        : QAccessibleWidget(view, roleOf(control)), control_(control)
    {
    }

    // The game sets a control's role after its view is read at first.
    QAccessible::Role role() const override { return roleOf(control_); }
    // With no name of its own, a button reads its caption, a label its text.
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
            return button->text().remove(u'&');
        if (const auto* label = dynamic_cast<const Label*>(&control_))
            return label->caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = !taken() || !control_.accessibleAvailable();
        s.offscreen = s.offscreen || !input_gate::showing(control_);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            s.checkable = true;
            s.checked = button->isChecked();
        }
        if (control_.accessibleRole() == Control::Role::toggle) {
            s.checkable = true;
            s.checked = s.pressed = control_.accessiblePressed();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names << pressAction();
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
        } else if (pressesWhereItLies()) {
            const Middle m = middleOf(control_);
            if (m.window)
                input_gate::press(*m.window, m.x, m.y, 1, 0);
        } else {
            input_gate::click(control_);
        }
    }

private:
    bool pressesWhereItLies() const { return control_.accessibleRole() == Control::Role::pressItem; }
    // The input rule, for the control or for what a press on the item reaches.
    bool taken() const
    {
        return pressesWhereItLies() ? pressedAt(control_) != nullptr : input_gate::enabled(control_);
    }
    // A control of no use now offers no Press, as it reads unavailable.
    bool pressable() const
    {
        if (!control_.accessibleAvailable())
            return false;
        if (pressesWhereItLies())
            return pressedAt(control_) != nullptr;
        return input_gate::answersClick(control_) && input_gate::takesInput(control_);
    }

    Control& control_;
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    Control* control = controls().value(object);
    return control ? new ControlAccessible(static_cast<QWidget*>(object), *control) : nullptr;
}

} // namespace

namespace control_accessible {

void follow(QWidget& view, Control& control)
{
    // Qt asks each installed factory in turn; ours goes in once.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    (void)installed;
    controls().insert(&view, &control);
    QObject::connect(&view, &QObject::destroyed, [object = &view] { controls().remove(object); });
    showing_watch::follow(view);
}

} // namespace control_accessible
