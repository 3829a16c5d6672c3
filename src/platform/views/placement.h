#pragma once

#include "platform/controls.h"

class QWidget;

// Moves and shows a control's widget as the control says, and gives it the
// control's accessible reading. Returns whether the change was one of these
// (Geometry, Visible or Accessible), which every widget follows alike.
bool refreshPlacement(QWidget& widget, const Control& control, Prop changed);

// The same for a widget that takes input, which also follows the control's
// Enabled; other changes are left to its view.
void refreshPlacementAndEnabled(QWidget& widget, const Control& control, Prop changed);
