/*
 * Paints push buttons by hand, in layers: paintButton() fills the face, then draws the bevel, the
 * caption and last the focus rectangle. Whether that rectangle appears is decided by showsFocus(),
 * from the focus, a property set on the widget and an attribute of its window.
 */
#include "platform/views/classic_look.h"

#include <QPainter>
#include <QPushButton>
#include <QVariant>

namespace classic {

namespace {

constexpr int bevelWidth = 2;
constexpr int focusInset = 4;
constexpr char keyboardFocusOnly[] = "quintrollKeyboardFocusOnly";

void edge(QPainter& p, const QRect& r, const QColor& upperLeft, const QColor& lowerRight)
{
    p.setPen(upperLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the two corners both colours share, bottom left and top right, take the
    // lower-right colour.
    p.setPen(lowerRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Inset from the edge, but never across the caption: on a button barely
// taller than its text the rectangle goes round the text inside the bevel.
QRect focusArea(const QRect& whole, const QRect& caption)
{
    const QRect inset = whole.adjusted(focusInset, focusInset, -focusInset, -focusInset);
    const QRect face = whole.adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
    // On a button 20 pixels high the inset spans rows 4 to 15. A caption on rows 3 to 16 grows to
    // 2 to 17 and widens it to that, which is also the face's limit.
    return inset.united(caption.adjusted(-1, -1, 1, 1)).intersected(face);
}

} // namespace

void drawBevel(QPainter& p, const QRect& rect, bool sunken)
{
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (sunken) {
        edge(p, rect, darkShadow, highlight);
        edge(p, inner, shadow, light);
    } else {
        edge(p, rect, highlight, darkShadow);
        edge(p, inner, light, shadow);
    }
}

void drawEngraved(QPainter& p, const QRect& rect, int flags, const QString& text)
{
    // The white copy goes first, so the grey text covers it where they overlap.
    p.setPen(highlight);
    p.drawText(rect.translated(1, 1), flags, text);
    p.setPen(shadow);
    p.drawText(rect, flags, text);
}

void drawFocus(QPainter& p, const QRect& rect)
{
    QPen dots(darkShadow, 0, Qt::DotLine);
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, so both are cut by one to stay inside.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
}

void showFocusFromKeyboardOnly(QWidget& control)
{
    control.setProperty(keyboardFocusOnly, true);
}

// Qt marks a window whose focus the keyboard moved; the play area's view
// takes the mark off at a click.
bool showsFocus(const QWidget& control)
{
    // A control without the mark has no such property, which reads as false, so it shows its focus
    // whenever it has it.
    return control.hasFocus() &&
        (!control.property(keyboardFocusOnly).toBool() || control.window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

void paintButton(QPushButton& button)
{
    QPainter p(&button);
    const QRect whole = button.rect();
    const bool sunken = button.isDown() || button.isChecked();
    // The Active group is named outright, so the face keeps its colour when the window is inactive
    // or the button disabled.
    p.fillRect(whole.adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth),
               button.palette().color(QPalette::Active, QPalette::Button));
    drawBevel(p, whole, sunken);
    QRect text = whole.adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth);
    if (sunken)
        text.translate(1, 1);
    p.setFont(button.font());
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (button.isEnabled()) {
        p.setPen(darkShadow);
        p.drawText(text, flags, button.text());
    } else {
        drawEngraved(p, text, flags, button.text());
    }
    // The caption is measured with the same area and flags it was drawn with, so wrapped lines and
    // the sunken shift are both counted.
    if (showsFocus(button))
        drawFocus(p, focusArea(whole, p.fontMetrics().boundingRect(text, flags, button.text())));
}

} // namespace classic
