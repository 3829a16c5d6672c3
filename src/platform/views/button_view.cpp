/*
 * Joins a Qt push button to its control: the control's changes come in through refresh(), clicks
 * go out through the input gate, and painting bypasses the desktop style.
 */
#include "platform/views/button_view.h"

#include "platform/input_gate.h"
#include "platform/views/classic_look.h"
#include "platform/views/control_accessible.h"
#include "platform/views/push_button_refresh.h"

ButtonView::ButtonView(Button& control, QWidget* parent) : QPushButton(parent), AttachedView(control)
{
    // Mouse events the button ignores stop here instead of passing to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { input_gate::click(control_); });
    control_accessible::follow(*this, control);
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Font, Prop::Colors});
}

void ButtonView::refresh(Prop changed)
{
    refreshPushButton(*this, control_, control_.caption(), control_.font(), control_.backColor(), changed);
}

void ButtonView::paintEvent(QPaintEvent*)
{
    classic::paintButton(*this);
}
