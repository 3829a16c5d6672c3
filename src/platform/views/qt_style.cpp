/*
 * Translates the controls' fonts, colours and input codes into or out of Qt's terms; apart from
 * the background fill, the functions keep no state and change nothing.
 */
#include "platform/views/qt_style.h"

#include <QWidget>

#include <cmath>

void fillBackground(QWidget& widget, Color c)
{
    QPalette back = widget.palette();
    back.setColor(QPalette::Window, toQColor(c));
    widget.setPalette(back);
    // Without this a child widget leaves its Window colour unpainted.
    widget.setAutoFillBackground(true);
}

QFont toQFont(const Font& font)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    // A point is 1/72 inch, so 9 points give 9 * 96 / 72 = 12 pixels.
    f.setPixelSize(int(std::lround(font.points * 96 / 72)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

int toShiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? keycodes::shiftKey : 0)
           | (modifiers & Qt::ControlModifier ? keycodes::ctrlKey : 0)
           | (modifiers & Qt::AltModifier ? keycodes::altKey : 0);
}

int toKeyCode(int qtKey)
{
    // Qt numbers its digit keys consecutively, so Key_5 becomes digit0 + 5.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keycodes::digit0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Space:
        return keycodes::space;
    case Qt::Key_Up:
        return keycodes::up;
    case Qt::Key_Down:
        return keycodes::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keycodes::enter;
    default:
        return 0;
    }
}
