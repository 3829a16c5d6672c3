#pragma once

#include "platform/controls.h"

class QWidget;

// What every control's view tells a screen reader beyond its name, by the
// input gate's rule: a control the gate would not show (hidden, or covered
// by a control in front, as the dice and the card are under the panel) is
// reported not showing, one it would not let take input disabled, and a
// reader's Press is the click the gate delivers, only where it would.
namespace control_accessible {

// Makes the widget read as its control; once per view.
void follow(QWidget& view, Control& control);

} // namespace control_accessible
