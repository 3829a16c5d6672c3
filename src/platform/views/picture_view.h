#pragma once

#include "platform/controls.h"

#include <QWidget>

// A picture box or an image: its window picture from the top-left corner.
// A box that holds controls, or shows no picture, fills its back colour
// first; one that only shows a picture lets what lies behind show through
// the picture's clear parts (the card over its value labels). Presses reach
// MouseDown in twips while the control is enabled; being disabled changes
// nothing of its look.
class PictureView : public QWidget, public ControlView {
public:
    PictureView(Picture& control, QWidget* parent);
    ~PictureView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Picture& control_;
};
