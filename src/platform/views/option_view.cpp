/*
 * Shows an option control as a checkable push button: clicks go to the control through the input
 * gate, and its changes come back through refresh.
 */
#include "platform/views/option_view.h"

#include "platform/input_gate.h"
#include "platform/views/classic_look.h"
#include "platform/views/control_accessible.h"
#include "platform/views/push_button_refresh.h"

OptionView::OptionView(OptionButton& control, QWidget* parent) : QPushButton(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoDefault(false);
    setCheckable(true);
    setAutoExclusive(false);
    connect(this, &QPushButton::clicked, this, [this] {
        input_gate::click(control_);
        // Qt has toggled the button by the time clicked arrives, so a click on a selected option
        // would leave it raised; the control's value has the last word.
        setChecked(control_.value());
    });
    control_accessible::follow(*this, control);
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Font, Prop::Colors, Prop::Value});
}

void OptionView::refresh(Prop changed)
{
    if (changed == Prop::Value)
        setChecked(control_.value());
    else
        refreshPushButton(*this, control_, control_.caption(), control_.font(), control_.backColor(), changed);
}

void OptionView::paintEvent(QPaintEvent*)
{
    classic::paintButton(*this);
}
