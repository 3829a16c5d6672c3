#include "windows/narration.h"

#include "scoring/card.h"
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

// The rows the hand offers with their values, the highest first and the
// card's order among equals.
QString offers(const ary& w)
{
    std::vector<int> offered;
    for (int r : card::scoringRows) {
        if (w.t(r).backColor() == colors::red)
            offered.push_back(r);
    }
    const auto value = [&w](int r) { return card::cellValue(w.t(r).caption()); };
    std::stable_sort(offered.begin(), offered.end(), [&value](int a, int b) { return value(a) > value(b); });
    QStringList read;
    for (int r : offered)
        read << rowCaption(r) + u' ' + QString::number(value(r));
    return QStringLiteral("Offers: ") + (read.isEmpty() ? QStringLiteral("none") : read.join(QStringLiteral(", ")));
}

QString hold(const ary& w, int n, bool held)
{
    return QStringLiteral("Die %1: %2, %3").arg(n).arg(w.die(n).caption(), held ? "held" : "not held");
}

QString commit(const ary& w, int row)
{
    const auto cell = [&w](int r) { return QString::number(card::cellValue(w.t(r).caption())); };
    return w.state.player_names[w.state.current_player] + QStringLiteral(" scores ") + rowCaption(row) +
           QStringLiteral(": ") + cell(row) + QStringLiteral(". ") + rowCaption(card::upperSum) + u' ' +
           cell(card::upperSum) + QStringLiteral(", ") + rowCaption(card::bonus) + u' ' + cell(card::bonus) +
           QStringLiteral(", ") + rowCaption(card::grandTotal) + u' ' + cell(card::grandTotal);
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
    Scene now = sceneOf(w);
    QStringList news;
    // The first turn of a game has no announcement of its own.
    if ((now.announcing && !seen_.announcing) || (now.running && !seen_.running))
        news << w.state.player_names[w.state.current_player] + QStringLiteral("'s turn");
    const bool landed = seen_.rolling && !now.rolling;
    if (landed) {
        news << faces(w);
        if (!w.isComputerTurn() && w.Image1.enabled())
            news << offers(w);
    } else {
        for (int n = 1; n <= Module1::dice; ++n) {
            if (now.held[std::size_t(n)] != seen_.held[std::size_t(n)])
                news << hold(w, n, now.held[std::size_t(n)]);
        }
    }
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
    if (personPlays(w))
        moveFocus(w, now);
    // The focus first, so the news it would cut short comes after it.
    if (!news.isEmpty())
        w.announce(news.join(QStringLiteral(". ")));
    seen_ = sceneOf(w);
}

void Narration::moveFocus(ary& w, const Scene& now)
{
    const int focusedRow = rowOf(w, now.focused);
    if (now.framedRow != 0 && focusedRow != 0 && focusedRow != now.framedRow && now.focused != seen_.focused) {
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
