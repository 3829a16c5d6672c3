#include "platform/views/frame_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

FrameView::FrameView(Frame& control, QWidget* parent) : QGroupBox(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Font, Prop::Colors});
}

void FrameView::refresh(Prop changed)
{
    if (refreshPlacement(*this, control_, changed))
        return;
    switch (changed) {
    case Prop::Enabled:
        setEnabled(control_.enabled());
        break;
    case Prop::Caption:
        setTitle(control_.caption());
        break;
    case Prop::Font:
        setFont(toQFont(control_.font()));
        break;
    case Prop::Colors:
        fillBackground(*this, control_.backColor());
        break;
    default:
        break;
    }
}
