#include "platform/views/option_view.h"

#include "platform/views/push_button_refresh.h"

OptionView::OptionView(OptionButton& control, QWidget* parent) : QPushButton(parent), control_(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoDefault(false);
    setCheckable(true);
    setAutoExclusive(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (control_.enabled())
            control_.press();
        setChecked(control_.value());
    });
    for (Prop p : {Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Colors, Prop::Value})
        refresh(p);
    control_.attach(this);
}

void OptionView::refresh(Prop changed)
{
    if (changed == Prop::Value)
        setChecked(control_.value());
    else
        refreshPushButton(*this, control_, control_.caption(), control_.font, control_.backColor, changed);
}
