/*
 * Shortens text at its end as it is drawn while the stored text stays complete: tables through
 * their settings, labels through a paint of their own.
 */
#include "platform/views/name_text.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace name_text {

void keepOneLine(QTableView& table)
{
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideRight);
    table.horizontalHeader()->setTextElideMode(Qt::ElideRight);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    // A name that contains tags must show as typed, not be read as markup.
    setTextFormat(Qt::PlainText);
}

QSize Label::minimumSizeHint() const
{
    // Zero width lets a layout make the label narrower than its text, which paintEvent() then
    // shortens.
    return {0, QLabel::minimumSizeHint().height()};
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect line = contentsRect();
    line.setHeight(fontMetrics().lineSpacing());
    for (const QString& text : text().split(u'\n')) {
        p.drawText(line, int(alignment()), fontMetrics().elidedText(text, Qt::ElideRight, line.width()));
        line.translate(0, line.height());
    }
}

} // namespace name_text
