#pragma once

#include "platform/color.h"
#include "platform/controls.h"

class QPushButton;

// What the views drawn as push buttons (command and option buttons) follow
// alike: placement, Enabled, the caption in the control's font, and the face
// in the control's back colour; other changes are left to its view.
void refreshPushButton(QPushButton& button, const Control& control, const QString& caption, const Font& font,
                       Color face, Prop changed);
