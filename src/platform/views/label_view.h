#pragma once

#include "platform/views/attached_view.h"

#include <QWidget>

// A label: its caption as plain text (it may hold a player's name) over its
// back colour or over whatever lies behind it. A click is a left press and
// release inside it, taken only while the label is enabled. A disabled
// label's caption is engraved.
class LabelView : public QWidget, public AttachedView<Label> {
public:
    LabelView(Label& control, QWidget* parent);

    void refresh(Prop changed) override;
    // What it draws of its caption: wrapped as it stands where that fits
    // (never a name's), else one line shortened with an ellipsis; the
    // caption stays whole.
    QString shownText() const;
    const QString& caption() const { return control_.caption(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where and how the caption is drawn, worked out once a paint.
    struct Layout {
        QRect area;
        bool wrap;
        QString text;
    };
    Layout layout() const;
    QRect textArea() const;
    QRect uncovered(QRect area) const;
    bool wraps(const QRect& area) const;
    QString elided(const QRect& area) const;
    int flags(bool wrap) const;

    bool pressed_ = false;
};
