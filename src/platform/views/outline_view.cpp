#include "platform/views/outline_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QPainter>

namespace {

// Pixels: no wider than the inset that keeps a label's text off its ends.
constexpr int lineWidth = 2;
// A thin white line inside the coloured one, along the top and the bottom
// where it clears the text, so the frame stands out on a dark or a red
// ground as well as on white.
constexpr int haloWidth = 1;

void drawRing(QPainter& p, const QRect& r, int width, const QColor& color)
{
    p.fillRect(r.left(), r.top(), r.width(), width, color);
    p.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, color);
    p.fillRect(r.left(), r.top(), width, r.height(), color);
    p.fillRect(r.right() - width + 1, r.top(), width, r.height(), color);
}

} // namespace

OutlineView::OutlineView(Outline& control, QWidget* parent) : QWidget(parent), AttachedView(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    refreshAll({Prop::Geometry, Prop::Visible});
}

void OutlineView::refresh(Prop changed)
{
    if (!refreshPlacement(*this, control_, changed))
        update();
}

void OutlineView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawRing(p, rect(), lineWidth, toQColor(control_.lineColor()));
    const QRect inside = rect().adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth);
    p.fillRect(inside.left(), inside.top(), inside.width(), haloWidth, Qt::white);
    p.fillRect(inside.left(), inside.bottom() - haloWidth + 1, inside.width(), haloWidth, Qt::white);
}
