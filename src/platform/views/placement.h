#pragma once

#include "platform/controls.h"

class QWidget;

// Moves and shows a control's widget as the control says. Returns whether
// the change was one of placement (Geometry or Visible).
bool refreshPlacement(QWidget& widget, const Control& control, Prop changed);
