#include "platform/views/label_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int textInset = 2; // pixels

int alignment(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Center:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// A disabled label's text is etched: grey over a white shadow.
constexpr QColor disabledText{128, 128, 128};
constexpr QColor disabledShadow{255, 255, 255};

} // namespace

LabelView::LabelView(Label& control, QWidget* parent) : QWidget(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Style});
}

void LabelView::refresh(Prop changed)
{
    if (refreshPlacement(*this, control_, changed))
        return;
    if (changed == Prop::Style && control_.handCursor())
        setCursor(Qt::PointingHandCursor);
    else if (changed == Prop::Style)
        unsetCursor();
    update();
}

void LabelView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!control_.transparent())
        p.fillRect(rect(), toQColor(control_.backColor()));
    QRect area = rect();
    if (control_.border()) {
        p.setPen(Qt::black);
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    // Text set against an edge keeps off it, as the card's values keep off its rule.
    if (control_.align() != Align::Center)
        area.adjust(textInset, 0, -textInset, 0);
    p.setFont(toQFont(control_.font()));
    const int flags = alignment(control_.align()) | Qt::AlignTop | Qt::TextWordWrap;
    if (control_.enabled()) {
        p.setPen(toQColor(control_.foreColor()));
        p.drawText(area, flags, control_.caption());
        return;
    }
    p.setPen(disabledShadow);
    p.drawText(area.translated(1, 1), flags, control_.caption());
    p.setPen(disabledText);
    p.drawText(area, flags, control_.caption());
}

void LabelView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton && control_.enabled();
}

void LabelView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && control_.enabled() && control_.onClick)
        control_.onClick();
}
