#pragma once

#include "platform/views/attached_view.h"

#include <QWidget>

// A label: its caption as plain text (it may hold a player's name) over its
// back colour or over whatever lies behind it. A click is a left press and
// release inside it, taken only while the label is enabled.
class LabelView : public QWidget, public AttachedView<Label> {
public:
    LabelView(Label& control, QWidget* parent);

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
