#pragma once

#include "platform/controls.h"

#include <QPushButton>

// An option button in graphical style: a push button that stays pressed
// while its option is selected. A click presses the option, which clears
// its siblings in the control model.
class OptionView : public QPushButton, public ControlView {
public:
    OptionView(OptionButton& control, QWidget* parent);
    ~OptionView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

private:
    OptionButton& control_;
};
