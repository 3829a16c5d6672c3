#pragma once

#include "platform/controls.h"

#include <QWidget>

// A shape: a rectangle filled with its fill colour.
class ShapeView : public QWidget, public ControlView {
public:
    ShapeView(Shape& control, QWidget* parent);
    ~ShapeView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape& control_;
};
