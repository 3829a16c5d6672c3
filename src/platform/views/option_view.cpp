#include "platform/views/option_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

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
    if (refreshPlacement(*this, control_, changed))
        return;
    switch (changed) {
    case Prop::Enabled:
        setEnabled(control_.enabled());
        break;
    case Prop::Caption:
        setText(control_.caption());
        setFont(toQFont(control_.font));
        break;
    case Prop::Colors: {
        QPalette face = palette();
        face.setColor(QPalette::Button, toQColor(control_.backColor));
        setPalette(face);
        break;
    }
    case Prop::Value:
        setChecked(control_.value());
        break;
    default:
        break;
    }
}
