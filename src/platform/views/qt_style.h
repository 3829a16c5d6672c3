#pragma once

#include "platform/colors.h"
#include "platform/controls.h"

#include <QColor>
#include <QFont>

QColor toQColor(Color c);

// Sizes in pixels at 96 dots per inch, so the layout does not move with the
// screen's DPI setting.
QFont toQFont(const Font& font);
