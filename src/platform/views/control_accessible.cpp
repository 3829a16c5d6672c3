#include "platform/views/control_accessible.h"

#include "platform/input_gate.h"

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
    if (dynamic_cast<const OptionButton*>(&control))
        return QAccessible::RadioButton;
    if (dynamic_cast<const Button*>(&control) || input_gate::answersClick(control))
        return QAccessible::Button;
    if (dynamic_cast<const Picture*>(&control) || dynamic_cast<const AnimatedPicture*>(&control))
        return QAccessible::Graphic;
    return QAccessible::StaticText;
}

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* view, Control& control)
        : QAccessibleWidget(view, roleOf(control)), control_(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* button = qobject_cast<const QAbstractButton*>(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && button)
            return button->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = !input_gate::enabled(control_);
        s.offscreen = s.offscreen || !input_gate::showing(control_);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            s.checkable = true;
            s.checked = button->isChecked();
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
        if (name == pressAction())
            input_gate::click(control_);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    bool pressable() const { return input_gate::answersClick(control_) && input_gate::takesInput(control_); }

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
}

} // namespace control_accessible
