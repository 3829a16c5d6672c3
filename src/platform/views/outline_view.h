#pragma once

#include "platform/outline.h"
#include "platform/views/attached_view.h"

#include <QWidget>

// An outline: a line of its colour along the inside of its bounds, and
// transparent to the mouse.
class OutlineView : public QWidget, public AttachedView<Outline> {
public:
    OutlineView(Outline& control, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
