#pragma once

#include "platform/controls.h"

// A rectangle's outline drawn over whatever lies under it, inside its
// bounds; it takes no presses, which go to the controls under it.
class Outline : public Control {
public:
    using Control::Control;

    Color lineColor() const { return line_; }
    void setLineColor(Color c) { set(line_, c, Prop::Colors); }
    bool takesPresses() const override { return false; }
    bool hidesBehind() const override { return false; }

private:
    Color line_ = default_colors::text;
};
