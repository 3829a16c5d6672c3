#pragma once

#include "platform/views/attached_view.h"

#include <QPushButton>

// An option button in graphical style: a button drawn sunken while its
// option is selected. A click presses the option, which clears
// its siblings in the control model.
class OptionView : public QPushButton, public AttachedView<OptionButton> {
public:
    OptionView(OptionButton& control, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent*) override;
};
