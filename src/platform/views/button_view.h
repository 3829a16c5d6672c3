#pragma once

#include "platform/controls.h"

#include <QPushButton>

// A command button in graphical style: its face is the control's back
// colour, so a flashing button shows. The caption wraps like the game's
// captions do and marks its access key with '&'. Enter reaches the default
// button through its window.
class ButtonView : public QPushButton, public ControlView {
public:
    ButtonView(Button& control, QWidget* parent);
    ~ButtonView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Button& control_;
};
