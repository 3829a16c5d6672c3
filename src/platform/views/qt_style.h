#pragma once

#include "platform/color.h"
#include "platform/controls.h"

#include <QColor>
#include <QFont>

class QWidget;

// The controls' plain values in Qt's terms, for every view and picture.
inline QColor toQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

// The widget fills its background with the colour before it paints.
void fillBackground(QWidget& widget, Color c);

// Sizes in pixels at 96 dots per inch, so the layout does not move with the
// screen's DPI setting.
QFont toQFont(const Font& font);

// The shift state of a MouseDown or KeyDown event.
int toShiftCode(Qt::KeyboardModifiers modifiers);

// The key code of KeyDown for a key the game plays by (digits, Space, Up,
// Down, Enter), or 0 for any other.
int toKeyCode(int qtKey);
