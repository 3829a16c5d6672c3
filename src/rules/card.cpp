#include "rules/card.h"

namespace card {

QString cellText(int row, int value)
{
    return isUpper(row) ? u' ' + QString::number(value) : QString::number(value);
}

// Read on every commit, turn change and choice, so without allocating.
int cellValue(const QString& text)
{
    int value = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int filledScoringRows(const Column& column)
{
    int filled = 0;
    for (int r : scoringRows)
        filled += column[r].isEmpty() ? 0 : 1;
    return filled;
}

int grandTotalOf(const Column& column)
{
    return cellValue(column[grandTotal]);
}

int leadingSeat(const Sheet& sheet)
{
    const int first = grandTotalOf(sheet[1]);
    const int second = grandTotalOf(sheet[2]);
    return first == second ? 0 : first > second ? 1 : 2;
}

QString leaderText(const QString& name, const Column& column)
{
    return name + leaderTotalMark + column[grandTotal] + u')';
}

} // namespace card
