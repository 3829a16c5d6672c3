#include "platform/views/placement.h"

#include "platform/views/twips.h"

#include <QWidget>

bool refreshPlacement(QWidget& widget, const Control& control, Prop changed)
{
    switch (changed) {
    case Prop::Geometry:
        widget.setGeometry(twipsToPixels(control.left()), twipsToPixels(control.top()),
                           twipsToPixels(control.width()), twipsToPixels(control.height()));
        return true;
    case Prop::Visible:
        widget.setVisible(control.visible());
        return true;
    case Prop::Focus:
        widget.setFocus(Qt::OtherFocusReason);
        return true;
    case Prop::Accessible:
        // The setter posts NameChanged to the accessibility bridge.
        widget.setAccessibleName(control.accessibleName());
        return true;
    default:
        return false;
    }
}

void refreshPlacementAndEnabled(QWidget& widget, const Control& control, Prop changed)
{
    if (changed == Prop::Enabled)
        widget.setEnabled(control.enabled());
    else
        refreshPlacement(widget, control, changed);
}
