#include "windows/narration.h"

#include "rules/card.h"
#include "rules/offers.h"
#include "rules/totals.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

constexpr Narration::Dice allDice{false, true, true, true, true, true};

// Faces apart by spaces, not commas: a synthesiser pauses at each comma,
// which nearly doubles the time five faces take to say.
QString faces(const Module1& game, const Narration::Dice& which)
{
    QStringList read;
    for (int n = 1; n <= Module1::dice; ++n) {
        if (which[n])
            read << evaluation::faceText(game.dice_values[n]);
    }
    return read.join(u' ');
}

// A row with its value, as "Full House 25".
QString entry(const card::Card& card, int row)
{
    //: A row of the card and its value, as a screen reader says it: "Full House 25".
    return QCoreApplication::translate("Narration", "%1 %2", "row and value").arg(card::caption(row), QLocale().toString(card[row].value));
}

// The best few offers a throw is read with; Tab to the rows reads them all.
constexpr int offersRead = 3;

// The rows the hand offers with their values, the highest first and the
// card's order among equals: the best few, then how many more there are.
QString offers(const card::Card& card)
{
    std::vector<int> offered;
    for (int r : card::scoringRows) {
        if (card[r].status == Module1::CellStatus::offered)
            offered.push_back(r);
    }
    if (offered.empty())
        return QCoreApplication::translate("Narration", "Offers: none");
    std::stable_sort(offered.begin(), offered.end(), [&card](int a, int b) { return card[a].value > card[b].value; });
    QStringList read;
    for (std::size_t k = 0; k < offered.size() && k < offersRead; ++k)
        read << entry(card, offered[k]);
    if (offered.size() > offersRead)
        //: How many more rows the throw offers than the few read out.
        read << QCoreApplication::translate("Narration", "%n more", nullptr, int(offered.size() - offersRead));
    //: %1: the best rows offered with their values, as "Full House 25, Chance 21".
    return QCoreApplication::translate("Narration", "Offers: %1").arg(read.join(QCoreApplication::translate("Narration", ", ")));
}

QString hold(const Module1& game, int n)
{
    //: %1: the die's number, %2: its face.
    return (game.held[n] ? QCoreApplication::translate("Narration", "Die %1: %2, held") : QCoreApplication::translate("Narration", "Die %1: %2, not held"))
        .arg(QLocale().toString(n), evaluation::faceText(game.dice_values[n]));
}

// A computer's holds as the faces it keeps, in the dice's order.
QString keeps(const Module1& game)
{
    const QString kept = faces(game, game.held);
    if (kept.isEmpty())
        return QCoreApplication::translate("Narration", "Keeps none");
    //: A computer's holds: %1 the faces it keeps, apart by spaces.
    return QCoreApplication::translate("Narration", "Keeps %1").arg(kept);
}

// The row scored and the seat's total, with the bonus when this row wins
// or raises it: "Sixes 18 bonus 35 total 121". No commas, as with the
// faces: the row is said in the second before the next turn begins, and
// a pause would hold back whose turn it is.
QString commit(const Module1& game, int seat, int row)
{
    const card::Card& card = game.cards[std::size_t(seat)];
    const int bonus = card[card::bonus].value;
    const QString total = QLocale().toString(card[card::grandTotal].value);
    if (card::isUpper(row) && bonus != totals::bonusFor(card[card::upperSum].value - card[row].value))
        //: %1: the row scored with its value, %2: the bonus, %3: the seat's total. No commas: a reader pauses at each.
        return QCoreApplication::translate("Narration", "%1 bonus %2 total %3").arg(entry(card, row), QLocale().toString(bonus), total);
    //: %1: the row scored with its value, %2: the seat's total. No commas: a reader pauses at each.
    return QCoreApplication::translate("Narration", "%1 total %2").arg(entry(card, row), total);
}

QString endScores(const Module1& game, const QString& result)
{
    QStringList read;
    for (int seat = 1; seat <= Module1::seats; ++seat)
        //: A player's name and final total.
        read << QCoreApplication::translate("Narration", "%1 %2", "name and total").arg(game.player_names[seat], card::cellText(card::grandTotal, game.cards[seat][card::grandTotal]));
    //: %1: the game's result, as the end-of-game box says it; %2: each player's name and final total.
    return QCoreApplication::translate("Narration", "%1 End scores: %2").arg(result, read.join(QCoreApplication::translate("Narration", ", ")));
}

bool personPlays(const Module1& game)
{
    return game.game_running && !game.computerPlays() && game.phase != Module1::Phase::announcement;
}

} // namespace

QString narration::turnOf(const QString& name)
{
    //: %1: the player's name.
    return QCoreApplication::translate("Narration", "%1's turn").arg(name);
}

void Narration::holdChanged(const Module1& game, int die)
{
    if (!heldBefore_[die])
        heldBefore_[die] = !game.held[die];
}

void Narration::thrown(const Module1& game)
{
    landed_ = true;
    for (int n = 1; n <= Module1::dice; ++n)
        thrownDice_[n] = !game.held[n];
    // A last throw that kept every die shows the hand its holds told.
    finalHand_ = game.throw_count == Module1::throws &&
                  std::any_of(game.held.begin() + 1, game.held.end(), [](bool held) { return !held; });
}

void Narration::rowFramed(const Module1&, int row)
{
    framedMoved_ = framedMoved_ || row != framedRow_;
    framedRow_ = row;
}

void Narration::follow(NarrationScreen& screen)
{
    const QStringList heard = news();
    if (personPlays(game_))
        moveFocus(screen);
    // The focus first, so the news it would cut short comes after it.
    if (!heard.isEmpty())
        //: Between the sentences the screen reader hears at once.
        screen.speak(heard.join(QCoreApplication::translate("Narration", ". ")));
    turnBegun_ = landed_ = finalHand_ = offersHeard_ = throwAwaited_ = framedMoved_ = false;
    heldBefore_ = {};
    commits_.clear();
    hint_.clear();
    result_.reset();
    focusedRow_ = screen.focusedRow();
}

QStringList Narration::news() const
{
    QStringList news;
    if (turnBegun_)
        news << narration::turnOf(game_.player_names[game_.current_player]);
    const bool computer = game_.computerPlays();
    if (landed_) {
        // A computer's first throw is heard in the dice it keeps of it, its
        // last as the dice it threw, which make its final hand with those
        // it kept; a person hears the whole hand they choose from.
        if (!computer)
            news << faces(game_, allDice);
        else if (finalHand_)
            news << faces(game_, thrownDice_);
        if (offersHeard_)
            news << offers(game_.card());
    } else {
        // The dice a throw frees when it lands are no news, nor a hold undone at once.
        bool changed = false;
        for (int n = 1; n <= Module1::dice; ++n) {
            if (heldBefore_[n] && *heldBefore_[n] != game_.held[n]) {
                changed = true;
                if (!computer)
                    news << hold(game_, n);
            }
        }
        if (computer && changed)
            news << keeps(game_);
    }
    for (const Commit& c : commits_)
        news << commit(game_, c.seat, c.row);
    if (!hint_.isEmpty())
        news << hint_;
    if (result_)
        news << endScores(game_, *result_);
    return news;
}

// A Tab onto another open row while the card takes a press takes the frame
// there, so Enter scores the row the reader hears; otherwise the focus goes
// where the play asks the person next.
void Narration::moveFocus(NarrationScreen& screen)
{
    const int row = screen.focusedRow();
    const bool tabbedToOpenRow =
        row != 0 && row != focusedRow_ && game_.card()[row].status != Module1::CellStatus::locked;
    if (framedRow_ != 0 && tabbedToOpenRow && row != framedRow_) {
        screen.frameRow(row);
        return;
    }
    if (framedRow_ != 0 && framedMoved_)
        screen.focusRow(framedRow_);
    else if (landed_ && game_.hold_enabled)
        screen.focusFirstDie();
    else if (throwAwaited_ && game_.throw_count == 0)
        screen.focusThrow();
}
