#pragma once

#include "platform/controls.h"

#include <QLineEdit>

// A text box: the user's edits go to the control as they are typed; a text
// set by the game replaces what is shown.
class TextBoxView : public QLineEdit, public ControlView {
public:
    TextBoxView(TextBox& control, QWidget* parent);
    ~TextBoxView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

private:
    TextBox& control_;
};
