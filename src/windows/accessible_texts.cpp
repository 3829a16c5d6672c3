#include "windows/accessible_texts.h"

#include "windows/ary.h"

namespace {

const QString notShown = QStringLiteral("-");

void read(Control& control, const QString& name, const QString& value)
{
    control.setAccessibleName(name + QStringLiteral(": ") + value);
}

// A face, or "-" between turns until the first throw lands.
QString dieValue(const Label& die)
{
    const QString face = die.caption() == notShown ? QStringLiteral("not thrown") : die.caption();
    return die.backColor() == colors::red ? face + QStringLiteral(", held") : face;
}

// The cell as a number, without the upper rows' leading space; an empty
// scoring row is open, an empty total is blank (between games).
QString rowValue(const Label& cell, int row)
{
    if (cell.caption().isEmpty())
        return card::isComputed(row) ? QStringLiteral("blank") : QStringLiteral("open");
    const QString value = QString::number(card::cellValue(cell.caption()));
    return cell.backColor() == colors::red ? value + QStringLiteral(", offered") : value;
}

// The panel over the tray: whose turn it is while it announces one, else
// what it says (the winner at the end).
QString announcement(const ary& w)
{
    if (w.Picture2.visible() && w.player_anim.visible())
        return w.state.player_names[w.state.current_player] + QStringLiteral("'s turn");
    return w.player_det.caption();
}

void describeMain(ary& w)
{
    for (int n = 1; n <= Module1::dice; ++n) {
        // The die's picture holds as its value label does; the label alone
        // reads, so a reader meets each die once.
        read(w.die(n), QStringLiteral("Die ") + QString::number(n), dieValue(w.die(n)));
        read(w.h(n), QStringLiteral("Hold lamp ") + QString::number(n),
             w.hold_timer.enabled() ? QStringLiteral("flashing") : QStringLiteral("off"));
    }
    // The throw a press makes, which the Throw label only shows once made.
    read(w.roller, w.roller.caption(),
         QStringLiteral("throw %1 of %2").arg(w.state.throw_count + 1).arg(Module1::throws));
    read(w.throw_, w.Label1.caption(), w.throw_.caption());
    for (int r = 1; r <= Module1::rows; ++r)
        read(w.t(r), card::captions[r], rowValue(w.t(r), r));
    read(w.Image1, QStringLiteral("Score card"), w.player_name.caption());
    read(w.leader, QStringLiteral("Leading Player"),
         w.leader.caption() == notShown ? QStringLiteral("none") : w.leader.caption());
    read(w.player_stp, QStringLiteral("Status"), w.player_stp.caption());
    w.player_det.setAccessibleName(announcement(w));
}

// The setup window's controls read as their seat's label.
void describeSetup(p_setup& s)
{
    struct Seat {
        const Label& title;
        OptionButton& computer;
        OptionButton& person;
        TextBox& name;
    };
    for (const Seat& seat : {Seat{s.Label2, s.Option1, s.Option4, s.player_name1},
                             Seat{s.Label4, s.Option3, s.Option2, s.player_name2}}) {
        const QString& title = seat.title.caption();
        read(seat.computer, title, seat.computer.caption());
        read(seat.person, title, seat.person.caption());
        seat.name.setAccessibleName(title + QStringLiteral(" name"));
    }
}

} // namespace

namespace accessible_texts {

void describe(ary& window)
{
    describeMain(window);
    describeSetup(window.setup);
}

} // namespace accessible_texts
