#pragma once

#include "platform/views/attached_view.h"

#include <QGroupBox>

// A frame: an etched line around its controls, interrupted near its top-left
// corner by its caption, which sits on the line.
class FrameView : public QGroupBox, public AttachedView<Frame> {
public:
    FrameView(Frame& control, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
