#include "platform/views/outline_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QPainter>

namespace {

constexpr int lineWidth = 2; // pixels, so the frame reads over any cell colour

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
    const QColor color = toQColor(control_.lineColor());
    const QRect r = rect();
    p.fillRect(r.left(), r.top(), r.width(), lineWidth, color);
    p.fillRect(r.left(), r.bottom() - lineWidth + 1, r.width(), lineWidth, color);
    p.fillRect(r.left(), r.top(), lineWidth, r.height(), color);
    p.fillRect(r.right() - lineWidth + 1, r.top(), lineWidth, r.height(), color);
}
