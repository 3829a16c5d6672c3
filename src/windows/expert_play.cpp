#include "windows/ary.h"

#include "expert/expert_strategy.h"
#include "windows/score_sheet.h"

#include <QCoreApplication>

// Without its table the item is disabled after the one message, so the
// menu offers the choice no more. While the table is read the tick stays
// and takes effect once it is ready.
void ary::expertx_Click()
{
    if (expertTable.state() == ExpertTable::State::unavailable) {
        expertSeats = {};
        expertx.setEnabled(false);
        platform.dialogs.inform(QCoreApplication::translate("Expert", "Expert Computer"),
                                QCoreApplication::translate("Expert", "%1 The computer plays at its usual level.").arg(expert.error()));
        return;
    }
    expertSeats[1] = expertSeats[2] = !expertSeats[1];
    expertx.setChecked(expertSeats[1]);
    if (expertSeats[1])
        expertTable.need();
}

void ary::expertTableChanged()
{
    if (expertTable.fileChanged())
        expertNote(QCoreApplication::translate("Expert", "The Expert's table changed: working it out again."));
    // A tick made while the file was checked cannot take effect; the next tick says why.
    if (expertTable.state() == ExpertTable::State::unavailable && expertSeats[1]) {
        expertSeats = {};
        expertx.setChecked(false);
        expertNote(QCoreApplication::translate("Expert", "The Expert's table cannot be used: usual play."));
    }
    hintWhenReady();
    sheet.follow();
}

void ary::expertNote(const QString& note)
{
    if (expertNoted_.contains(note))
        return;
    expertNoted_ << note;
    for (int n = 1; n <= Module1::dice; ++n)
        keepFrame(n).setVisible(false);
    showHintLine(note);
    events.hinted(state, note);
}
