#include "platform/views/qt_style.h"

#include <QWidget>

#include <cmath>

void fillBackground(QWidget& widget, Color c)
{
    QPalette back = widget.palette();
    back.setColor(QPalette::Window, toQColor(c));
    widget.setPalette(back);
    widget.setAutoFillBackground(true);
}

QFont toQFont(const Font& font)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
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
