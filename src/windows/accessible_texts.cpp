#include "rules/offers.h"
#include "windows/ary.h"
#include "windows/narration.h"

#include <QCoreApplication>
#include <QLocale>

// What a screen reader reads of the game's windows, worked out from the game
// as it stands: a name for each control a player uses, with the part that
// follows the game ("Die 3: 5, held", "Full House: 25, offered"). The
// desktop runs it after each batch of events; a reading that did not change
// does not reach the views.

namespace {

// A control's name and the part that follows the game.
QString nameAndValue(const QString& name, const QString& value)
{
    //: A control as a screen reader reads it: %1 its name, %2 what it shows, as "Die 3: 5, held".
    return QCoreApplication::translate("Reader", "%1: %2").arg(name, value);
}

void read(Control& control, const QString& name, const QString& value)
{
    control.setAccessibleName(nameAndValue(name, value));
}

// `mark` holds a whole sentence around the value, "%1, held", so that a
// translator can put the mark before it.
QString withMark(const QString& value, bool marked, const char* mark)
{
    return marked ? QCoreApplication::translate("Reader", mark).arg(value) : value;
}

// The cell as a number, without the upper rows' leading space; an empty
// scoring row is open, an empty total is blank (between games).
QString cellValue(int row, const Module1::Cell& cell)
{
    if (cell.status == Module1::CellStatus::open)
        return card::isComputed(row) ? QCoreApplication::translate("Reader", "blank") : QCoreApplication::translate("Reader", "open");
    //: %1: the value a row offers.
    return withMark(QLocale().toString(cell.value), cell.status == Module1::CellStatus::offered, QT_TRANSLATE_NOOP("Reader", "%1, offered"));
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
        // The computer's drawn name sits in a box that is disabled and
        // skipped by Tab: its option says it.
        seat.computer.setAccessibleName(seat.computer.value()
                                            ? nameAndValue(seat.computer.caption(), seat.name.text())
                                            : seat.computer.caption());
        seat.person.setAccessibleName(seat.person.caption());
        //: The name box of a seat in the setup window; %1: the seat's heading, as "Player 1".
        seat.name.setAccessibleName(QCoreApplication::translate("Reader", "%1 name").arg(title));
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

// A face, or "not thrown" between turns until the first throw lands; a
// hint's frame around the die reads as the advice to keep it.
QString ary::dieReading(int n) const
{
    const short face = state.dice_values[n];
    const QString value = face == 0 ? QCoreApplication::translate("Reader", "not thrown") : evaluation::faceText(face);
    //: %1: a die's face.
    const QString held = withMark(value, state.held[n], QT_TRANSLATE_NOOP("Reader", "%1, held"));
    //: %1: a die's face, and whether it is held; the hint's frame advises keeping the die.
    return withMark(held, keepFrame(n).visible(), QT_TRANSLATE_NOOP("Reader", "%1, keep"));
}

// The row under the keyboard's frame says so, as the frame shows it.
QString ary::rowReading(int row) const
{
    //: %1: a row's value; the keyboard's frame is on the row.
    return withMark(cellValue(row, shownCard()[row]), framedRow == row, QT_TRANSLATE_NOOP("Reader", "%1, framed"));
}

// The panel over the tray: whose turn it is while it announces one, else
// what it says (the winner at the end).
QString ary::panelReading() const
{
    if (state.phase == Module1::Phase::announcement)
        return narration::turnOf(state.player_names[state.current_player]);
    return player_det.caption();
}

// The label's own text, "-" read as none.
QString ary::leaderReading() const
{
    const QString& shown = leader.caption();
    //: No player leads.
    return shown == QStringLiteral("-") ? QCoreApplication::translate("Reader", "none") : shown;
}

void ary::describeForReader()
{
    for (int n = 1; n <= Module1::dice; ++n) {
        // The die's picture holds as its value label does; the label alone
        // reads, so a reader meets each die once: a toggle, pressed while
        // held, of no use while holds are not taken.
        Label& value = die(n);
        read(value, QCoreApplication::translate("Reader", "Die %1").arg(QLocale().toString(n)), dieReading(n));
        value.setAccessibleRole(Control::Role::toggle);
        value.setAccessiblePressed(state.held[n]);
        value.setAccessibleAvailable(state.hold_enabled);
        read(h(n), QCoreApplication::translate("Reader", "Hold lamp %1").arg(QLocale().toString(n)),
             state.phase == Module1::Phase::holding ? QCoreApplication::translate("Reader", "flashing") : QCoreApplication::translate("Reader", "off"));
    }
    // The throw in progress while the dice roll, else the throw a press
    // makes, which the Throw label only shows once made.
    const int named = state.throw_count + (state.phase == Module1::Phase::rolling ? 0 : 1);
    //: %1: the throw a press makes or the one rolling, %2: the throws a turn has.
    read(roller, roller.caption(), QCoreApplication::translate("Reader", "throw %1 of %2").arg(QLocale().toString(named), QLocale().toString(Module1::throws)));
    read(throw_, Label1.caption(), throw_.caption());
    for (int r = 1; r <= Module1::rows; ++r)
        read(t(r), card::caption(r), rowReading(r));
    // A scoring row is pressed as a click on its band of the card is.
    for (int r : card::scoringRows)
        t(r).setAccessibleRole(Control::Role::pressItem);
    read(Image1, QCoreApplication::translate("Reader", "Score card"), player_name.caption());
    read(leader, QCoreApplication::translate("Reader", "Leading Player"), leaderReading());
    read(player_stp, QCoreApplication::translate("Reader", "Status"), player_stp.caption());
    player_det.setAccessibleName(panelReading());
    hintText.setAccessibleName(hintHeard_);
    describeSetup(setup);
    describeAbout(about);
}
