/*
 * Applies one changed property of a control to its widget. The boolean result lets a view chain
 * its own handling: false means the change is still open, and the view repaints or looks further.
 */
#include "platform/views/placement.h"

#include "platform/views/twips.h"

#include <QAccessible>
#include <QWidget>

namespace {

// The setter posts NameChanged to the accessibility bridge; a toggle's
// pressed state and a control's use go as a change of state.
void refreshReading(QWidget& widget, const Control& control)
{
    // Setting a name notifies the reader, so an unchanged one is left alone.
    if (widget.accessibleName() != control.accessibleName())
        widget.setAccessibleName(control.accessibleName());
    if (!QAccessible::isActive())
        return;
    // The flags in this event say which states may have changed, not their new values; a reader
    // asks the widget for those.
    QAccessible::State changed;
    changed.pressed = changed.checked = changed.disabled = true;
    QAccessibleStateChangeEvent event(&widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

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
        // Focus counts as handled too, so callers do not repaint for it.
        widget.setFocus(Qt::OtherFocusReason);
        return true;
    case Prop::Accessible:
        refreshReading(widget, control);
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
