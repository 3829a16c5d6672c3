/*
 * Routes one change of a push button's control to the matching Qt setter, and passes what is not
 * caption, font or colour on to the shared placement code.
 */
#include "platform/views/push_button_refresh.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QPushButton>

void refreshPushButton(QPushButton& button, const Control& control, const QString& caption, const Font& font,
                       Color face, Prop changed)
{
    switch (changed) {
    case Prop::Caption:
        button.setText(caption);
        break;
    case Prop::Font:
        button.setFont(toQFont(font));
        break;
    case Prop::Colors: {
        // Starts from the button's present palette, so its other colour roles survive.
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, toQColor(face));
        button.setPalette(palette);
        break;
    }
    default:
        refreshPlacementAndEnabled(button, control, changed);
        break;
    }
}
