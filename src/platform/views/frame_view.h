#pragma once

#include "platform/controls.h"

#include <QGroupBox>

// A frame: a group box with its caption, holding its controls.
class FrameView : public QGroupBox, public ControlView {
public:
    FrameView(Frame& control, QWidget* parent);
    ~FrameView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

private:
    Frame& control_;
};
