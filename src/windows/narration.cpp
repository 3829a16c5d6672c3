#include "windows/narration.h"

#include "rules/card.h"
#include "windows/ary.h"

#include <algorithm>

namespace {

QString faces(const ary& w)
{
    QStringList read;
    for (int n = 1; n <= Module1::dice; ++n)
        read << w.die(n).caption();
    return read.join(QStringLiteral(", "));
}

QString rowCaption(int row)
{
    return QString(card::captions[row]);
}

int valueOf(const ary& w, int row)
{
    return card::cellValue(w.t(row).caption());
}

// A row with its value, as "Full House 25".
QString entry(const ary& w, int row)
{
    return rowCaption(row) + u' ' + QString::number(valueOf(w, row));
}

// The rows the hand offers with their values, the highest first and the
// card's order among equals.
QString offers(const ary& w)
{
    std::vector<int> offered;
    for (int r : card::scoringRows) {
        if (w.t(r).backColor() == colors::red)
            offered.push_back(r);
    }
    std::stable_sort(offered.begin(), offered.end(), [&w](int a, int b) { return valueOf(w, a) > valueOf(w, b); });
    QStringList read;
    for (int r : offered)
        read << entry(w, r);
    return QStringLiteral("Offers: ") + (read.isEmpty() ? QStringLiteral("none") : read.join(QStringLiteral(", ")));
}

QString hold(const ary& w, int n, bool held)
{
    return QStringLiteral("Die %1: %2, %3").arg(n).arg(w.die(n).caption(), held ? "held" : "not held");
}

// The row scored, then the upper total, its bonus and the grand total.
QString commit(const ary& w, int row)
{
    const QStringList totals{entry(w, card::upperSum), entry(w, card::bonus), entry(w, card::grandTotal)};
    return w.state.player_names[w.state.current_player] + QStringLiteral(" scores ") + rowCaption(row) +
           QStringLiteral(": ") + QString::number(valueOf(w, row)) + QStringLiteral(". ") +
           totals.join(QStringLiteral(", "));
}

QString endScores(const ary& w)
{
    QStringList read;
    for (int seat = 1; seat <= Module1::seats; ++seat)
        read << w.state.player_names[seat] + u' ' + w.state.score_sheet[seat][card::grandTotal];
    return w.player_det.caption() + QStringLiteral(" End scores: ") + read.join(QStringLiteral(", "));
}

bool personPlays(const ary& w)
{
    return w.state.game_running && !w.isComputerTurn() && !w.Picture2.visible();
}

int rowOf(const ary& w, const Control* control)
{
    for (int r : card::scoringRows) {
        if (&w.t(r) == control)
            return r;
    }
    return 0;
}

} // namespace

Narration::Scene Narration::sceneOf(const ary& w)
{
    Scene s;
    s.running = w.state.game_running;
    s.rolling = w.Timer1.enabled();
    s.announcing = w.Picture2.visible() && w.player_anim.visible();
    s.over = w.state.game_over;
    s.throwReady = personPlays(w) && w.state.throw_count == 0 && w.roller.enabled();
    s.player = w.state.current_player;
    s.framedRow = w.rowFrame.visible() ? w.framedRow : 0;
    s.focused = w.focused();
    s.hint = w.hintText.visible() ? w.hintText.caption() : QString();
    for (int n = 1; n <= Module1::dice; ++n)
        s.held[std::size_t(n)] = w.die(n).backColor() == colors::red;
    for (int r : card::scoringRows)
        s.committed[std::size_t(r)] = w.t(r).backColor() == colors::committedGreen;
    return s;
}

void Narration::follow(ary& w)
{
    const Scene now = sceneOf(w);
    const QStringList news = newsOf(w, now);
    if (personPlays(w))
        moveFocus(w, now);
    // The focus first, so the news it would cut short comes after it.
    if (!news.isEmpty())
        w.announce(news.join(QStringLiteral(". ")));
    seen_ = sceneOf(w);
}

QStringList Narration::newsOf(const ary& w, const Scene& now) const
{
    QStringList news;
    // The first turn of a game has no announcement of its own.
    if ((now.announcing && !seen_.announcing) || (now.running && !seen_.running))
        news << w.state.player_names[w.state.current_player] + QStringLiteral("'s turn");
    if (seen_.rolling && !now.rolling) {
        news << faces(w);
        if (!w.isComputerTurn() && w.Image1.enabled())
            news << offers(w);
    } else {
        // The dice a throw frees when it lands are no news.
        for (int n = 1; n <= Module1::dice; ++n) {
            if (now.held[std::size_t(n)] != seen_.held[std::size_t(n)])
                news << hold(w, n, now.held[std::size_t(n)]);
        }
    }
    // The card shows another seat's column once the turn changes.
    if (now.player == seen_.player) {
        for (int r : card::scoringRows) {
            if (now.committed[std::size_t(r)] && !seen_.committed[std::size_t(r)])
                news << commit(w, r);
        }
    }
    if (!now.hint.isEmpty() && now.hint != seen_.hint)
        news << now.hint;
    if (now.over && !seen_.over)
        news << endScores(w);
    return news;
}

// A Tab onto another open row while the card takes a press takes the frame
// there, so Enter scores the row the reader hears; otherwise the focus goes
// where the play asks the person next.
void Narration::moveFocus(ary& w, const Scene& now)
{
    const int focusedRow = rowOf(w, now.focused);
    const bool tabbedToOpenRow = focusedRow != 0 && now.focused != seen_.focused &&
                                 w.t(focusedRow).backColor() != colors::gold;
    if (now.framedRow != 0 && tabbedToOpenRow && focusedRow != now.framedRow) {
        w.frameRow(focusedRow);
        return;
    }
    if (now.framedRow != 0 && now.framedRow != seen_.framedRow)
        w.t(now.framedRow).setFocus();
    else if (seen_.rolling && !now.rolling && w.state.hold_enabled)
        w.die(1).setFocus();
    else if (now.throwReady && !seen_.throwReady)
        w.roller.setFocus();
}
