#pragma once

#include "platform/views/attached_view.h"

#include <QWidget>

// A shape: a rectangle filled with its fill colour.
class ShapeView : public QWidget, public AttachedView<Shape> {
public:
    ShapeView(Shape& control, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
