#include "windows/accessible_texts.h"

#include "windows/ary.h"

namespace {

const QString notShown = QStringLiteral("-");

void read(Control& control, const QString& name, const QString& value)
{
    control.setAccessibleName(name + QStringLiteral(": ") + value);
}

QString withMark(QString value, bool marked, const char* mark)
{
    return marked ? value + QStringLiteral(", ") + QLatin1String(mark) : value;
}

// A face, or "-" between turns until the first throw lands; a hint's frame
// around the die reads as the advice to keep it.
QString dieValue(const ary& w, int n)
{
    const Label& die = w.die(n);
    const QString face = die.caption() == notShown ? QStringLiteral("not thrown") : die.caption();
    return withMark(withMark(face, die.backColor() == colors::red, "held"), w.keepFrame(n).visible(), "keep");
}

// The cell as a number, without the upper rows' leading space; an empty
// scoring row is open, an empty total is blank (between games). The row
// under the keyboard's frame says so, as the frame shows it.
QString rowValue(const ary& w, int row)
{
    const Label& cell = w.t(row);
    if (cell.caption().isEmpty() && card::isComputed(row))
        return QStringLiteral("blank");
    const QString value = cell.caption().isEmpty()
                              ? QStringLiteral("open")
                              : withMark(QString::number(card::cellValue(cell.caption())),
                                         cell.backColor() == colors::red, "offered");
    return withMark(value, w.rowFrame.visible() && w.framedRow == row, "framed");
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
        // reads, so a reader meets each die once: a toggle, pressed while
        // held, of no use while holds are not taken.
        Label& die = w.die(n);
        read(die, QStringLiteral("Die ") + QString::number(n), dieValue(w, n));
        die.setAccessibleRole(Control::Role::toggle);
        die.setAccessiblePressed(die.backColor() == colors::red);
        die.setAccessibleAvailable(w.state.hold_enabled);
        read(w.h(n), QStringLiteral("Hold lamp ") + QString::number(n),
             w.hold_timer.enabled() ? QStringLiteral("flashing") : QStringLiteral("off"));
    }
    // The throw in progress while the dice roll, else the throw a press
    // makes, which the Throw label only shows once made.
    const int named = w.state.throw_count + (w.Timer1.enabled() ? 0 : 1);
    read(w.roller, w.roller.caption(), QStringLiteral("throw %1 of %2").arg(named).arg(Module1::throws));
    read(w.throw_, w.Label1.caption(), w.throw_.caption());
    for (int r = 1; r <= Module1::rows; ++r)
        read(w.t(r), card::captions[r], rowValue(w, r));
    // A scoring row is pressed as a click on its band of the card is.
    for (int r : card::scoringRows)
        w.t(r).setAccessibleRole(Control::Role::pressItem);
    read(w.Image1, QStringLiteral("Score card"), w.player_name.caption());
    read(w.leader, QStringLiteral("Leading Player"),
         w.leader.caption() == notShown ? QStringLiteral("none") : w.leader.caption());
    read(w.player_stp, QStringLiteral("Status"), w.player_stp.caption());
    w.player_det.setAccessibleName(announcement(w));
    w.hintText.setAccessibleName(w.hintText.caption());
}

// A seat of the setup window is a group named by its heading, holding the
// heading, its two options by their captions and its name box.
void describeSetup(p_setup& s)
{
    struct Seat {
        Picture& box;
        Label& title;
        OptionButton& computer;
        OptionButton& person;
        TextBox& name;
    };
    for (const Seat& seat : {Seat{s.Picture1, s.Label2, s.Option1, s.Option4, s.player_name1},
                             Seat{s.Picture2, s.Label4, s.Option3, s.Option2, s.player_name2}}) {
        const QString& title = seat.title.caption();
        seat.box.setAccessibleRole(Control::Role::group);
        seat.box.setAccessibleName(title);
        seat.title.setAccessibleName(title);
        seat.computer.setAccessibleName(seat.computer.caption());
        seat.person.setAccessibleName(seat.person.caption());
        seat.name.setAccessibleName(title + QStringLiteral(" name"));
    }
}

// The About window's links read as their text.
void describeAbout(frmAbout& a)
{
    for (Label* link : {&a.Label1, &a.Label2}) {
        link->setAccessibleRole(Control::Role::link);
        link->setAccessibleName(link->caption());
    }
}

} // namespace

namespace accessible_texts {

void describe(ary& window)
{
    describeMain(window);
    describeSetup(window.setup);
    describeAbout(window.about);
}

} // namespace accessible_texts
