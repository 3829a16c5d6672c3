#pragma once

#include <QColor>

class QPainter;
class QPushButton;
class QRect;
class QString;
class QWidget;

// The classic 3D look the game's controls are described with, drawn here
// rather than by the desktop's style, which paints over their colours.
namespace classic {

inline constexpr QColor highlight{255, 255, 255};
inline constexpr QColor light{223, 223, 223};
inline constexpr QColor shadow{128, 128, 128};
inline constexpr QColor darkShadow{0, 0, 0};

// Two pixels of bevel around rect: raised is light upper-left and dark
// lower-right; sunken inverts it.
void drawBevel(QPainter& p, const QRect& rect, bool sunken);

// A caption that reads as disabled: grey, engraved over a white shadow.
void drawEngraved(QPainter& p, const QRect& rect, int flags, const QString& text);

// The dotted rectangle of the control with the keyboard focus.
void drawFocus(QPainter& p, const QRect& rect);

// Marks a control whose focus rectangle shows only while the keyboard moved
// the focus, and goes at a mouse click, as on the desktop: the play area's.
void showFocusFromKeyboardOnly(QWidget& control);
// Whether the control draws its focus rectangle now.
bool showsFocus(const QWidget& control);

// A push button in graphical style: its face flat in the palette's Button
// colour inside the bevel, sunken while pressed or checked with its caption
// one pixel down and right, the caption wrapping with its access key marked.
void paintButton(QPushButton& button);

} // namespace classic
