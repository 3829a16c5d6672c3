#pragma once

#include "platform/controls.h"

class QWidget;

// Moves and shows a control's widget as the control says. Returns whether
// the change was one of placement (Geometry or Visible).
bool refreshPlacement(QWidget& widget, const Control& control, Prop changed);

// The same for a widget that takes input, which also follows the control's
// Enabled; other changes are left to its view.
void refreshPlacementAndEnabled(QWidget& widget, const Control& control, Prop changed);
