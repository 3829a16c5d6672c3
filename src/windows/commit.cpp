#include "classic/row_choice.h"
#include "media/media_names.h"
#include "rules/press_bands.h"
#include "windows/ary.h"

void ary::Image1_MouseDown(int, int, double, double Y)
{
    const float p = float(Y) + float(card::picture.top);
    press_bands::Bands bands;
    for (int r = 1; r <= Module1::rows; ++r)
        bands[r] = {t(r).top(), t(r).height(), t(r).backColor() == colors::gold};
    if (const int row = press_bands::rowAt(p, bands)) {
        Label& cell = t(row);
        if (cell.caption().isEmpty())
            cell.setCaption(QStringLiteral("0"));
        cell.setBackColor(colors::committedGreen);
        win_reset();
        total_up();
        go_next.setEnabled(true);
        Image1.setEnabled(false);
        hideRowFrame();
        record_commit(row);
    }
    sound(media_names::cardSound);
}

void ary::win_reset()
{
    for (int r = 1; r <= Module1::rows; ++r) {
        Label& cell = t(r);
        if (cell.backColor() == colors::red) {
            cell.setBackColor(colors::white);
            cell.setCaption(QString());
        }
    }
}

void ary::press_row(int row)
{
    Image1_MouseDown(1, 0, 1, t(row).top() - row_choice::pressOffset);
}
