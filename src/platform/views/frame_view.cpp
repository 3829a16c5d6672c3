#include "platform/views/frame_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

FrameView::FrameView(Frame& control, QWidget* parent) : QGroupBox(parent), control_(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    for (Prop p : {Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption})
        refresh(p);
    control_.attach(this);
}

void FrameView::refresh(Prop changed)
{
    if (refreshPlacement(*this, control_, changed))
        return;
    if (changed == Prop::Enabled)
        setEnabled(control_.enabled());
    // A frame's caption, font and colour are plain design fields.
    setTitle(control_.caption);
    setFont(toQFont(control_.font));
    fillBackground(*this, control_.backColor);
}
