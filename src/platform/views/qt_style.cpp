#include "platform/views/qt_style.h"

#include <cmath>

QColor toQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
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
