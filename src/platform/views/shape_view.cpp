#include "platform/views/shape_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QPainter>

// The mouse attribute lets presses pass through to whatever lies beneath the shape.
ShapeView::ShapeView(Shape& control, QWidget* parent) : QWidget(parent), AttachedView(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    refreshAll({Prop::Geometry, Prop::Visible});
}

void ShapeView::refresh(Prop changed)
{
    // Paint reads the colour afresh, so a change that is not placement needs only a repaint.
    if (!refreshPlacement(*this, control_, changed))
        update();
}

void ShapeView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), toQColor(control_.fillColor()));
}
