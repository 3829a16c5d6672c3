#pragma once

#include "platform/views/attached_view.h"
#include "platform/views/view_kit.h"

#include <QWidget>

// A picture box or an image: its window picture from the top-left corner.
// A box that holds controls, or shows no picture, fills its back colour
// first; one that only shows a picture lets what lies behind show through
// the picture's clear parts (the card over its value labels). Presses reach
// MouseDown in twips while the control is enabled; being disabled changes
// nothing of its look.
class PictureView : public QWidget, public AttachedView<Picture> {
public:
    PictureView(Picture& control, const ViewKit& kit, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool fills() const;
    const ViewKit& kit_;
};
