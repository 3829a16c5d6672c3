#include "platform/views/shape_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QPainter>

ShapeView::ShapeView(Shape& control, QWidget* parent) : QWidget(parent), control_(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (Prop p : {Prop::Geometry, Prop::Visible})
        refresh(p);
    control_.attach(this);
}

void ShapeView::refresh(Prop changed)
{
    if (!refreshPlacement(*this, control_, changed))
        update();
}

void ShapeView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), toQColor(control_.fillColor));
}
