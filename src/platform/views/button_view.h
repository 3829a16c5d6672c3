#pragma once

#include "platform/views/attached_view.h"

#include <QPushButton>

// A command button in graphical style: its face is the control's back
// colour exactly, so a flashing button shows. The caption wraps like the game's
// captions do and marks its access key with '&'. Enter reaches the default
// button through its window.
class ButtonView : public QPushButton, public AttachedView<Button> {
public:
    ButtonView(Button& control, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
