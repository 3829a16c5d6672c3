/*
 * Plays the game in a test through input_gate and on virtual time. A throw queues its faces before
 * it clicks the roller, then moves the clock by rollMs, so the dice have landed when the next step
 * runs. lockRow and storeColumn bypass the input: they write the state's cards directly and call
 * show() to bring the window up to date.
 */
#include "game.h"

#include "rules/card.h"
#include "windows/language.h"

ScriptedDialogs::ScriptedDialogs()
{
    // The box is recorded before whileOpen runs and the script is read after it, so whileOpen can
    // look at the open box and still queue its answer. Both handlers capture this, so a copy of
    // the object would go on using the original's lists.
    answer = [this](const Box& box) {
        shown.push_back(box);
        if (whileOpen)
            whileOpen();
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    };
    pick = [this](const Box& box) {
        shown.push_back(box);
        if (whileOpen)
            whileOpen();
        if (picks.empty())
            return box.cancel;
        const int picked = picks.front();
        picks.pop_front();
        return picked;
    };
}

Game::Game(SoundDevice* device) : TestServices(device)
{
    // English writes its numbers as the game does for an English desktop,
    // whatever locale the suite runs under; another language installed
    // before the game stays.
    if (language::current().isEmpty())
        language::install({QStringLiteral("en")}, QString());
    window.show();
}

void Game::click(const Control& control)
{
    input_gate::pressOn(control, control.width() / 2, control.height() / 2, 1, 0);
}

void Game::choose(MenuItem& item)
{
    input_gate::choose(item);
}

void Game::newGame(bool seat1Computer, bool seat2Computer)
{
    choose(window.newgamex);
    const p_setup& setup = window.look().setup;
    // The numbers do not pair up by seat: Option1 and Option4 are seat 1's computer and person,
    // Option3 and Option2 seat 2's.
    click(seat1Computer ? setup.Option1 : setup.Option4);
    click(seat2Computer ? setup.Option3 : setup.Option2);
    click(setup.Command2);
}

void Game::throwDice(std::initializer_list<int> freeFaces)
{
    random.faces(freeFaces);
    click(window.look().roller);
    advance(turn_timing::rollMs);
}

void Game::hold(std::initializer_list<int> dice)
{
    // A click toggles, so naming a die that is already held releases it.
    for (int n : dice)
        click(window.look().die(n));
}

void Game::pressRow(int r)
{
    click(window.look().t(r));
}

void Game::personTurn(std::initializer_list<int> first, std::initializer_list<int> holds,
                      std::initializer_list<int> second, int row)
{
    throwDice(first);
    hold(holds);
    throwDice(second);
    pressRow(row);
}

void Game::playHand(const QList<int>& hand, int row)
{
    for (int throws = 0; throws < 2; ++throws) {
        for (int face : hand)
            random.faces({face});
        click(window.look().roller);
        advance(turn_timing::rollMs);
    }
    pressRow(row);
}

QString Game::faces() const
{
    QString s;
    for (int n = 1; n <= Module1::dice; ++n)
        s += window.look().die(n).caption();
    return s;
}

QString Game::column() const
{
    QStringList cells;
    for (int r = 1; r <= Module1::rows; ++r)
        cells << window.look().t(r).caption();
    return cells.join(u'|');
}

void Game::lockRow(int r, const QString& value)
{
    window.setUp().state.card()[r] = {Module1::CellStatus::locked, short(card::cellValue(value))};
    window.setUp().show();
}

void Game::storeColumn(int seat, const QStringList& cells)
{
    for (int r = 1; r <= Module1::rows; ++r) {
        // An empty text leaves the row open, while "0" locks it at zero. The list needs a text for
        // every row.
        const auto status = cells[r - 1].isEmpty() ? Module1::CellStatus::open : Module1::CellStatus::locked;
        window.setUp().state.cards[std::size_t(seat)][r] = {status, short(card::cellValue(cells[r - 1]))};
    }
    window.setUp().show();
}
