#include "windows/review_chart.h"

#include "windows/colors.h"
#include "platform/views/qt_style.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int turns = 13;
constexpr double markRadius = 2.5, finalRadius = 5;
// Three charts share the Score Sheet's page at its first size.
constexpr int leastHeight = 150;
// Seat 1 solid navy, seat 2 dashed red: told apart without colour too.
const std::array<QColor, 2> seatColours{toQColor(colors::navy), QColor(190, 0, 0)};
const std::array<Qt::PenStyle, 2> seatStyles{Qt::SolidLine, Qt::DashLine};

// Grid steps of 1, 2 or 5 times a power of ten, about five lines high.
double gridStep(double span)
{
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10 * power;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("ReviewChart", text);
}

QString number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

} // namespace

const ReviewChart::Titles ReviewChart::totals{QT_TRANSLATE_NOOP("ReviewChart", "Chart of the expected final total after each decision"),
                                              QT_TRANSLATE_NOOP("ReviewChart", "Expected final total"),
                                              QT_TRANSLATE_NOOP("ReviewChart", "a new card's average total (%1)"),
                                              QT_TRANSLATE_NOOP("ReviewChart", " (final total)"), 2};
const ReviewChart::Titles ReviewChart::luck{QT_TRANSLATE_NOOP("ReviewChart", "Chart of the luck of the dice so far after each throw"),
                                            QT_TRANSLATE_NOOP("ReviewChart", "Luck so far, points"),
                                            QT_TRANSLATE_NOOP("ReviewChart", "even luck (%1)"),
                                            QT_TRANSLATE_NOOP("ReviewChart", " (the game's luck)"), 2};
// Four positions a turn, two turns a round.
const ReviewChart::Titles ReviewChart::chances{
    QT_TRANSLATE_NOOP("ReviewChart", "Chart of each player's chance to win after every throw and decision"),
    QT_TRANSLATE_NOOP("ReviewChart", "Chance to win, %"), QT_TRANSLATE_NOOP("ReviewChart", "even chances (%1 %)"),
    QT_TRANSLATE_NOOP("ReviewChart", " (the result)"), 8};

ReviewChart::ReviewChart(const Titles& titles, QWidget* parent) : QWidget(parent), titles_(titles)
{
    setAccessibleName(translated(titles_.name));
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(leastHeight);
}

void ReviewChart::setLines(const std::array<Line, 2>& lines, double start)
{
    lines_ = lines;
    start_ = start;
    QStringList told;
    for (const Line& line : lines_) {
        if (line.path.size() < 2)
            continue;
        const auto lowest = std::min_element(line.path.begin(), line.path.end());
        //: A player's line for a screen reader: %1 the name; %2 and %3 the first and last values; %4 " (final total)" or nothing; %5 the lowest value.
        told << QCoreApplication::translate("ReviewChart", "%1 from %2 to %3%4, lowest %5")
                    .arg(line.name, number(line.path.front(), 1), number(line.path.back(), 1),
                         line.finished ? translated(titles_.finished) : QString(), number(*lowest, 1));
    }
    setAccessibleDescription(told.isEmpty() ? QCoreApplication::translate("ReviewChart", "No decisions yet.")
                                            : told.join(QCoreApplication::translate("ReviewChart", "; ")));
    update();
}

void ReviewChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().text().color());
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    // Room for the legend above, the totals and their title at the left, the
    // rounds and their title below and the final totals at the right.
    const QRectF plot = QRectF(rect()).adjusted(line + fm.horizontalAdvance(QStringLiteral("0000")) + 8, line + 8,
                                                -fm.horizontalAdvance(QStringLiteral("0000")) - 14, -2 * line - 8);
    double low = start_, high = start_;
    bool any = false;
    for (const Line& l : lines_) {
        for (double v : l.path) {
            low = std::min(low, v);
            high = std::max(high, v);
            any = any || l.path.size() > 1;
        }
    }
    if (!any) {
        p.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("ReviewChart", "No decisions yet."));
        return;
    }
    const double step = gridStep(std::max(high - low, 10.0));
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
    const int lastDecision = titles_.stepsPerRound * turns;
    auto at = [&](int decision, double value) {
        return QPointF(plot.left() + plot.width() * decision / lastDecision,
                       plot.bottom() - plot.height() * (value - low) / (high - low));
    };

    // The grid, the totals up the side and the rounds along the foot.
    const QColor grid = palette().mid().color();
    for (double v = low; v <= high + step / 2; v += step) {
        p.setPen(grid);
        p.drawLine(at(0, v), at(lastDecision, v));
        p.setPen(palette().text().color());
        p.drawText(QRectF(0, at(0, v).y() - line / 2.0, plot.left() - 6, line), Qt::AlignRight | Qt::AlignVCenter,
                   number(v, 0));
    }
    for (int round = 1; round <= turns; ++round) {
        const QPointF foot = at(titles_.stepsPerRound * round, low);
        p.drawText(QRectF(foot.x() - 20, plot.bottom() + 2, 40, line), Qt::AlignCenter, QLocale().toString(round));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + line + 2, plot.width(), line), Qt::AlignCenter,
               QCoreApplication::translate("ReviewChart", "Round"));
    // Up the whole height, which a short chart's title needs.
    p.save();
    p.translate(0, height() / 2.0);
    p.rotate(-90);
    p.drawText(QRectF(-height() / 2.0, 0, height(), line), Qt::AlignCenter, translated(titles_.values));
    p.restore();
    p.setPen(QPen(grid, 1, Qt::DotLine));
    p.drawLine(at(0, start_), at(lastDecision, start_));

    // The legend across the top, then each seat's line with its final total.
    double x = plot.left();
    for (int s = 0; s < 2; ++s) {
        p.setPen(QPen(seatColours[s], 2, seatStyles[s]));
        p.drawLine(QPointF(x, line / 2.0 + 2), QPointF(x + 24, line / 2.0 + 2));
        p.setPen(palette().text().color());
        const QString name = fm.elidedText(lines_[s].name, Qt::ElideRight, int(plot.width() / 3));
        p.drawText(QPointF(x + 30, fm.ascent() + 2), name);
        x += 30 + fm.horizontalAdvance(name) + 24;
    }
    p.setPen(QPen(grid, 1, Qt::DotLine));
    p.drawLine(QPointF(x, line / 2.0 + 2), QPointF(x + 24, line / 2.0 + 2));
    p.setPen(palette().text().color());
    p.drawText(QPointF(x + 30, fm.ascent() + 2),
               translated(titles_.baseline).arg(number(start_, 0)));
    for (int s = 0; s < 2; ++s) {
        const Line& l = lines_[s];
        if (l.path.empty())
            continue;
        QPainterPath path(at(0, l.path.front()));
        for (std::size_t i = 1; i < l.path.size(); ++i)
            path.lineTo(at(int(i), l.path[i]));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(seatColours[s], 2, seatStyles[s]));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(seatColours[s]);
        for (std::size_t i = 0; i < l.path.size(); ++i)
            p.drawEllipse(at(int(i), l.path[i]), markRadius, markRadius);
        if (!l.finished)
            continue;
        const QPointF end = at(int(l.path.size()) - 1, l.path.back());
        p.drawEllipse(end, finalRadius, finalRadius);
        // Two final totals close together: the second's label stands clear of the first's.
        double labelY = end.y();
        if (s == 1 && lines_[0].finished) {
            const double firstY = at(0, lines_[0].path.back()).y();
            if (std::abs(labelY - firstY) < line)
                labelY = labelY < firstY ? firstY - line : firstY + line;
        }
        p.setPen(seatColours[s]);
        p.drawText(QRectF(end.x() + 8, labelY - line / 2.0, width() - end.x() - 8, line),
                   Qt::AlignLeft | Qt::AlignVCenter, number(l.path.back(), 0));
    }
}
