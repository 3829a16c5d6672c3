#pragma once

#include "platform/views/attached_view.h"

#include <QGroupBox>

// A frame: a group box with its caption, holding its controls.
class FrameView : public QGroupBox, public AttachedView<Frame> {
public:
    FrameView(Frame& control, QWidget* parent);

    void refresh(Prop changed) override;
};
