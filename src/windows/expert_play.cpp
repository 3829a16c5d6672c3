#include "windows/ary.h"

// Without its table the item is disabled after the one message, so the
// menu offers the choice no more.
void ary::expertx_Click()
{
    if (!expert.table()) {
        expertSeats = {};
        expertx.setEnabled(false);
        platform.dialogs.inform(QStringLiteral("Expert Computer"),
                                expert.error() + QStringLiteral(" The computer plays at its usual level."));
        return;
    }
    expertSeats[1] = expertSeats[2] = !expertSeats[1];
    expertx.setChecked(expertSeats[1]);
}
