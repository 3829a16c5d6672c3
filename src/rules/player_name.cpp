/*
 * Builds the name in one pass, taking each stretch of whitespace and control characters whole,
 * then trims it and falls back to the seat's default.
 */
#include "rules/player_name.h"

#include <QCoreApplication>

namespace {

bool breaksTheLine(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

} // namespace

namespace player_name {

QString cleaned(const QString& typed, int seat)
{
    QString name;
    name.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size();) {
        qsizetype end = i;
        bool control = false;
        while (end < typed.size() && (typed[end].isSpace() || breaksTheLine(typed[end]))) {
            control = control || breaksTheLine(typed[end]);
            ++end;
        }
        if (end > i) {
            // Plain spaces stay as typed, so a double space survives, while "Ann \t Lee" becomes
            // "Ann Lee".
            name += control ? QString(u' ') : typed.mid(i, end - i);
            i = end;
        } else {
            name += typed[i++];
        }
    }
    // Trimming comes before the empty test, so a name of spaces alone also gets the default.
    name = name.trimmed();
    return name.isEmpty() ? QCoreApplication::translate("Seat", "Player %1").arg(seat) : name;
}

} // namespace player_name
