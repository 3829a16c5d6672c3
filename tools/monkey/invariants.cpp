/*
 * Holds the running game against a set of rules and keeps the first breach as a finding, with the
 * rule's name and the details. check() looks at one state at a time; what a single state can't
 * show, such as the throws made, the row committed and each seat's earlier sheet, is carried
 * between calls in seen_ and compared with what told_ reports. beforeInput and afterInput form a
 * second, separate check, which compares snapshots taken around an input during a computer's turn.
 */
#include "invariants.h"

#include "clicks.h"

#include "platform/input_gate.h"
#include "rules/card.h"

namespace {

// Two seats with 13 rows each, one row filled a turn.
constexpr int turnsPerGame = 26;
constexpr int rowsPerSeat = 13;

// Gives a colour as one number for the snapshot's list; a double holds a 24-bit value exactly, so
// comparing with == is sound.
double packed(Color c)
{
    return c.r << 16 | c.g << 8 | c.b;
}

bool isScore(const QString& text)
{
    // One leading space is allowed, so " 25" and "25" pass, while an empty text, a lone space and
    // "-5" do not.
    qsizetype i = text.startsWith(u' ') ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (!text[i].isDigit())
            return false;
    }
    return true;
}

QString colourName(Color c)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

} // namespace

// Returns true so that a rule can end with "return fail(...)": true means broken throughout these
// methods, and callers stop on it. A later breach does not replace the first finding.
bool Invariants::fail(const char* invariant, const QString& detail)
{
    if (!finding)
        finding = Finding{QLatin1String(invariant), detail};
    return true;
}

// The order of the rules matters. throws() brings seen_.throws up to date before cells() relies on
// it, and cells() records the committed row that turns() needs to accept the end of a turn. The
// chain stops at the first rule that fails.
void Invariants::check()
{
    if (finding)
        return;
    const Module1& s = program_.look->state;
    // A new game clears the records of the last one before its first state is judged.
    if (!seen_.running && s.game_running) {
        seen_ = {};
        forgetTurn();
        seen_.running = true;
        seen_.player = s.current_player;
        // The index has one bit per seat: 0 for two persons, 1 or 2 when only that seat is a
        // computer, 3 for two computers.
        ++gamesBegun[std::size_t(s.is_computer[1] | s.is_computer[2] << 1)];
        expertGamesBegun += s.is_expert[1] || s.is_expert[2];
    } else if (seen_.running && !s.game_running && !s.game_over) {
        // Without game_over the game did not reach its end, so its counts are dropped. A finished
        // game is left to turns(), which checks the totals.
        seen_ = {}; // abandoned by New Game
        forgetTurn();
    }
    (void)(record() || throws() || cells() || turns() || notStuck());
}

bool Invariants::record()
{
    const ary::Look& w = *program_.look;
    const Module1& s = w.state;
    const char* rule = "game-state record";
    if (s.throw_count < 0 || s.throw_count > 2 || s.roll_ticks < 0 || s.roll_ticks > 5)
        return fail(rule, QStringLiteral("throw_count %1, roll_ticks %2").arg(s.throw_count).arg(s.roll_ticks));
    // Holding may be open once the first throw has come to rest, and at any time while throw_count
    // is 2.
    const bool holdingTime = (s.throw_count == 1 && !w.Timer1.enabled()) || s.throw_count == 2;
    if (s.hold_enabled && !holdingTime)
        return fail(rule, QStringLiteral("hold_enabled with throw_count %1 while %2")
                              .arg(s.throw_count)
                              .arg(w.Timer1.enabled() ? "rolling" : "at rest"));
    // The opposite direction is asked only after the first throw, where holding must be open; at
    // throw_count 2 it may be either.
    if (s.game_running && s.throw_count == 1 && !w.Timer1.enabled() && !s.hold_enabled)
        return fail(rule, QStringLiteral("holding closed after the first throw"));
    if (s.game_running && s.current_player != 1 && s.current_player != 2)
        return fail(rule, QStringLiteral("current_player %1 in a game").arg(s.current_player));
    if (s.game_running && s.game_over)
        return fail(rule, QStringLiteral("game_running and game_over both true"));
    int counted = 0;
    for (int f = 1; f <= Module1::faces; ++f) {
        if (s.face_counts[f] < 0 || s.face_counts[f] > Module1::dice)
            return fail(rule, QStringLiteral("face_counts(%1) = %2").arg(f).arg(s.face_counts[f]));
        counted += s.face_counts[f];
    }
    // Zero means nothing is counted; any other sum must cover all the dice, so a count left half
    // done is caught.
    if (counted != 0 && counted != Module1::dice)
        return fail(rule, QStringLiteral("face_counts add up to %1").arg(counted));
    for (int n = 1; n <= Module1::dice; ++n) {
        const QString& face = w.die(n).caption();
        const bool valid = face == u'-' || (face.size() == 1 && face[0] >= u'1' && face[0] <= u'6');
        if (!valid)
            return fail(rule, QStringLiteral("die_%1 shows \"%2\"").arg(n).arg(face));
        const Color back = w.die(n).backColor();
        if (back != colors::white && back != colors::red)
            return fail(rule, QStringLiteral("die_%1 is %2").arg(n).arg(colourName(back)));
        // A red back marks a held die.
        if (back == colors::red && !s.hold_enabled)
            return fail(rule, QStringLiteral("die_%1 held while holding is closed").arg(n));
    }
    // The hand on offer is the hand last counted.
    if (offersAllowed()) {
        // Counts the faces again from the captions, independently of the game's own count: if
        // exactly two dice show 2, face_counts(2) must be 2.
        std::array<short, Module1::faces + 1> counts{};
        for (int n = 1; n <= Module1::dice; ++n) {
            if (s.dice_values[n] != card::cellValue(w.die(n).caption()))
                return fail(rule, QStringLiteral("dice_values(%1) = %2 but die_%1 shows \"%3\"")
                                      .arg(n)
                                      .arg(s.dice_values[n])
                                      .arg(w.die(n).caption()));
            ++counts[std::size_t(s.dice_values[n])];
        }
        for (int f = 1; f <= Module1::faces; ++f) {
            if (counts[f] != s.face_counts[f])
                return fail(rule, QStringLiteral("face_counts(%1) = %2, the dice show %3")
                                      .arg(f)
                                      .arg(s.face_counts[f])
                                      .arg(counts[f]));
        }
    }
    return false;
}

bool Invariants::throws()
{
    const ary::Look& w = *program_.look;
    const Module1& s = w.state;
    if (!s.game_running && (s.throw_count != 0 || w.Timer1.enabled()))
        return fail("no throw between games",
                    QStringLiteral("throw_count %1, %2").arg(s.throw_count).arg(w.Timer1.enabled() ? "rolling" : "at rest"));
    // A rise in throw_count marks a throw. A fall is only noted, while seen_.throws keeps the
    // turn's total until endTurn clears it, so a third throw shows up even if throw_count has gone
    // back to 0 before it.
    if (s.throw_count > seen_.throwCount) {
        ++seen_.throws;
        if (seen_.throws > 2 || seen_.committedRow != 0)
            return fail("two throws a turn", seen_.committedRow != 0 ? QStringLiteral("a throw after the commit")
                                                                      : QStringLiteral("a third throw"));
    }
    seen_.throwCount = s.throw_count;
    // Fewer landed than made is fine, since a throw may still be rolling.
    if (told_.landed > seen_.throws)
        return fail("two throws a turn", QStringLiteral("%1 throws landed of %2 made").arg(told_.landed).arg(seen_.throws));
    return false;
}

// True with two throws made, the dice at rest and no row committed. It reads seen_, so the answer
// can change in the course of one check() as throws() and cells() update it.
bool Invariants::offersAllowed() const
{
    const ary::Look& w = *program_.look;
    return w.state.game_running && seen_.throws == 2 && !w.Timer1.enabled() && seen_.committedRow == 0;
}

bool Invariants::cells()
{
    const ary::Look& w = *program_.look;
    const Module1& s = w.state;
    const char* rule = "one state per cell";
    int green = 0;
    for (int r = 1; r <= Module1::rows; ++r) {
        const Label& cell = w.t(r);
        const QString& text = cell.caption();
        const Color back = cell.backColor();
        const auto where = [&] { return QStringLiteral("t_%1 is %2 with \"%3\"").arg(r).arg(colourName(back)).arg(text); };
        // Computed rows are not played: they stay white, blank or with a number, and the rules on
        // offers and commits below don't apply to them.
        if (card::isComputed(r)) {
            if (back != colors::white || !(text.isEmpty() || isScore(text)))
                return fail(rule, where());
            continue;
        }
        // A scoring row is either open, white and blank, or holds a number on red (an offer),
        // green (this turn's commit) or gold (locked).
        const bool open = back == colors::white && text.isEmpty();
        const bool scored = back == colors::red || back == colors::committedGreen || back == colors::gold;
        if (!open && !(scored && isScore(text)))
            return fail(rule, where());
        if (s.game_running) {
            const Module1::Cell& cell = s.card()[r];
            // Gold and locked must go together: a gold cell that the card doesn't lock fails, and
            // so does a locked cell in another colour. A locked cell must also show the card's own
            // text.
            const bool locked = cell.status == Module1::CellStatus::locked;
            if ((back == colors::gold) != locked || (locked && text != card::cellText(r, cell)))
                return fail(rule, where() + QStringLiteral(", the card holds \"%1\"").arg(card::cellText(r, cell)));
        }
        if (back == colors::red && !offersAllowed())
            return fail("offers only between the second throw and the commit",
                        where() + QStringLiteral(" after %1 throws%2")
                                    .arg(seen_.throws)
                                    .arg(seen_.committedRow ? ", committed" : ""));
        if (back != colors::committedGreen)
            continue;
        if (++green > 1)
            return fail("one commit a turn", QStringLiteral("two green rows"));
        // A green row already recorded passes here, so the steps below run once for each commit,
        // on the first check that sees it.
        if (seen_.committedRow == r)
            continue;
        if (seen_.committedRow != 0)
            return fail("one commit a turn", QStringLiteral("t_%1 after t_%2").arg(r).arg(seen_.committedRow));
        if (!s.game_running)
            return fail("one commit a turn", QStringLiteral("t_%1 committed between games").arg(r));
        if (seen_.throws != 2 || w.Timer1.enabled())
            return fail("two throws a turn", QStringLiteral("t_%1 committed after %2 throws").arg(r).arg(seen_.throws));
        if (told_.committedRow != r)
            return fail("each commit is told", QStringLiteral("t_%1 committed, %2 told").arg(r).arg(told_.committedRow));
        // Recorded only after the commit has passed the tests on its turn, its throws and its
        // telling.
        seen_.committedRow = r;
        // current_player is a valid index here: the game is running, and record() has already
        // required seat 1 or 2. The thirteenth commit passes, the fourteenth fails.
        if (++seen_.commits[s.current_player] > rowsPerSeat)
            return fail("thirteen rows a seat", QStringLiteral("seat %1 committed a fourteenth row").arg(s.current_player));
    }
    // The green row may go away only with a change of player or the end of the game.
    if (green == 0 && seen_.committedRow != 0 && s.game_running && s.current_player == seen_.player)
        return fail("one turn change follows each commit",
                    QStringLiteral("t_%1 uncommitted without a turn change").arg(seen_.committedRow));
    return false;
}

// Closes the turn of the given seat, which turns() passes from seen_.player because current_player
// may already be the other seat. It compares the seat's card with the sheet remembered from that
// seat's previous turn, then clears the turn's records for the next one.
bool Invariants::endTurn(short seat)
{
    const Module1& s = program_.look->state;
    if (seen_.committedRow == 0)
        return fail("one turn change follows each commit", QStringLiteral("seat %1's turn ended without a commit").arg(seat));
    if (s.throw_count != 0)
        return fail("game-state record", QStringLiteral("throw_count %1 at the turn change").arg(s.throw_count));
    int filled = 0;
    for (int r : card::scoringRows) {
        const QString& before = seen_.sheet[seat][r];
        const QString now = card::cellText(r, s.cards[seat][r]);
        // A row that had text must keep it: "12" turning into "15" fails, and so does a row that
        // goes blank.
        if (!before.isEmpty() && before != now)
            return fail("each row filled at most once",
                        QStringLiteral("seat %1 row %2 went from \"%3\" to \"%4\"").arg(seat).arg(r).arg(before).arg(now));
        // Counts rows that went from blank to filled. Exactly one is required, so both a turn that
        // fills nothing and one that fills two rows fail.
        filled += before.isEmpty() && !now.isEmpty() ? 1 : 0;
    }
    if (filled != 1)
        return fail("each row filled at most once", QStringLiteral("seat %1 filled %2 rows in one turn").arg(seat).arg(filled));
    // The reference for this seat's next turn; the other seat's sheet stays as it was.
    seen_.sheet[seat] = card::texts(s.cards[seat]);
    ++seen_.turns;
    seen_.committedRow = 0;
    seen_.throws = 0;
    forgetTurn();
    return false;
}

bool Invariants::turns()
{
    const Module1& s = program_.look->state;
    if (!seen_.running)
        return false;
    // The last turn ends without a change of player, so it is closed here. Clearing running keeps
    // this from happening twice and lets check() recognise the next game.
    if (s.game_over && !seen_.over) {
        seen_.over = true;
        seen_.running = false;
        ++gamesEnded;
        if (endTurn(seen_.player))
            return true;
        if (seen_.turns != turnsPerGame || seen_.commits[1] != rowsPerSeat || seen_.commits[2] != rowsPerSeat)
            return fail("a game ends after 26 turns", QStringLiteral("ended after %1 turns (%2 and %3 rows)")
                                                           .arg(seen_.turns)
                                                           .arg(seen_.commits[1])
                                                           .arg(seen_.commits[2]));
        return false;
    }
    // A change of player is what marks the end of a turn within a game.
    if (s.game_running && s.current_player != seen_.player) {
        if (endTurn(seen_.player))
            return true;
        // endTurn has just counted the finished turn, so 26 here means a 27th has begun in a game
        // that should be over.
        if (seen_.turns >= turnsPerGame)
            return fail("a game ends after 26 turns", QStringLiteral("turn %1 began").arg(seen_.turns + 1));
        seen_.player = s.current_player;
    }
    return false;
}

// A person can go on if the main window is enabled and either the throw button or the card takes
// input.
bool Invariants::personCanAct() const
{
    const ary::Look& w = *program_.look;
    return !w.window.isComputerTurn() && w.window.enabled() && (input_gate::takesInput(w.roller) || input_gate::takesInput(w.Image1));
}

bool Invariants::notStuck()
{
    const ary::Look& w = *program_.look;
    // An open box or a visible frmAbout may hold the game up, so waiting then is no breach.
    if (!w.state.game_running || openBoxes > 0 || w.about.visible() || personCanAct())
        return false;
    // Any one of these running means the game will move by itself. start_flash and hold_timer are
    // left out, so a game in which only they tick counts as stuck.
    for (const Timer* t : {&w.Timer1, &w.comp_push, &w.comp_choose, &w.go_next, &w.p_anim_off}) {
        if (t->enabled())
            return false;
    }
    return fail("a running game never sticks",
                QStringLiteral("seat %1 (%2), throw_count %3, no timer that moves the game, THROW DICE %4, card %5")
                    .arg(w.state.current_player)
                    .arg(w.window.isComputerTurn() ? "computer" : "person")
                    .arg(w.state.throw_count)
                    .arg(w.roller.enabled() ? "enabled" : "disabled")
                    .arg(w.Image1.enabled() ? "enabled" : "disabled"));
}

// Takes the snapshot only in a computer's turn of a running game. The old one is dropped first, so
// afterInput has nothing to compare at other times.
void Invariants::beforeInput()
{
    const ary::Look& w = *program_.look;
    before_.reset();
    if (w.state.game_running && w.window.isComputerTurn())
        before_ = snapshot();
}

void Invariants::afterInput()
{
    // Any difference counts as the input's doing, so the clock must not advance between the two
    // calls: a timer's tick could change the game as well.
    if (before_ && !finding && !(snapshot() == *before_))
        fail("a person's input never acts in a computer's turn", QStringLiteral("the window or the game changed"));
    before_.reset();
}

// Everything of the main window and the game a click could change; sounds
// are not state.
Invariants::Snapshot Invariants::snapshot() const
{
    const ary::Look& w = *program_.look;
    Snapshot shot;
    // Values go in without labels, so two snapshots compare properly only because both visit the
    // same controls and fields in the same order.
    for (const Control* c : clicks::controls(w.window)) {
        shot.numbers.insert(shot.numbers.end(), {c->left(), c->top(), c->width(), c->height(), double(c->visible()),
                                                 double(c->enabled())});
        if (const auto* label = controlAs<Label>(c)) {
            shot.texts << label->caption();
            shot.numbers.insert(shot.numbers.end(), {packed(label->backColor()), packed(label->foreColor())});
        } else if (const auto* button = controlAs<Button>(c)) {
            shot.texts << button->caption();
            shot.numbers.push_back(packed(button->backColor()));
        } else if (const auto* picture = controlAs<Picture>(c)) {
            shot.texts << picture->picture();
        } else if (const auto* movie = controlAs<AnimatedPicture>(c)) {
            shot.texts << movie->pictureFile();
        }
    }
    const Module1& s = w.state;
    shot.numbers.insert(shot.numbers.end(), {double(s.hold_enabled), double(s.throw_count), double(s.roll_ticks),
                                             double(s.current_player), double(s.game_over), double(s.game_running)});
    for (int seat = 1; seat <= Module1::seats; ++seat) {
        shot.numbers.insert(shot.numbers.end(), {double(s.is_computer[seat]), double(s.bonus_announced[seat])});
        shot.texts << s.player_names[seat];
        // Status and value share one number: a status numbered 2 with value 25 gives 20025, so a
        // change in either shows as long as values stay below 10000.
        for (const Module1::Cell& cell : s.cards[seat])
            shot.numbers.push_back(double(cell.status) * 10000 + cell.value);
    }
    for (short v : s.face_counts)
        shot.numbers.push_back(v);
    for (short v : s.dice_values)
        shot.numbers.push_back(v);
    // One bit per die, at its own number: dice 1 and 3 held give 2 + 8 = 10.
    int held = 0;
    for (int n = 1; n <= Module1::dice; ++n)
        held |= s.held[n] << n;
    shot.numbers.insert(shot.numbers.end(), {double(held), double(s.phase)});
    // Unlike in notStuck, start_flash and hold_timer are included, because an input that starts or
    // stops them has acted too.
    for (const Timer* t : {&w.Timer1, &w.start_flash, &w.p_anim_off, &w.hold_timer, &w.comp_push, &w.comp_choose, &w.go_next})
        shot.numbers.insert(shot.numbers.end(), {double(t->enabled()), double(t->interval())});
    return shot;
}
