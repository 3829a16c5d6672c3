#pragma once

#include "platform/views/attached_view.h"

#include <QLineEdit>

// A text box: the user's edits go to the control as they are typed; a text
// set by the game replaces what is shown.
class TextBoxView : public QLineEdit, public AttachedView<TextBox> {
public:
    TextBoxView(TextBox& control, QWidget* parent);

    void refresh(Prop changed) override;
};
