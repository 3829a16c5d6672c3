#include "platform/views/picture_view.h"

#include "platform/input_gate.h"
#include "platform/views/control_accessible.h"
#include "platform/views/placement.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The button and shift codes of a MouseDown event.
int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

PictureView::PictureView(Picture& control, const ViewKit& kit, QWidget* parent)
    : QWidget(parent), AttachedView(control), kit_(kit)
{
    setAttribute(Qt::WA_NoMousePropagation);
    control_accessible::follow(*this, control);
    refreshAll({Prop::Geometry, Prop::Visible});
}

void PictureView::refresh(Prop changed)
{
    // One that fills itself hides what lies under it, which Qt then leaves
    // unpainted when it or a control on it changes.
    setAttribute(Qt::WA_OpaquePaintEvent, fills());
    if (!refreshPlacement(*this, control_, changed) && changed != Prop::Enabled)
        update();
}

// A panel holding controls, or a picture box without a picture, is filled
// with its colour.
bool PictureView::fills() const
{
    return !control_.children().empty() || control_.picture().isEmpty();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fills())
        p.fillRect(rect(), toQColor(control_.backColor()));
    if (!control_.picture().isEmpty())
        p.drawImage(QPoint(), kit_.picture(control_.picture(), devicePixelRatioF()));
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    input_gate::pressOn(control_, at.x() * twipsPerPixel, at.y() * twipsPerPixel, buttonCode(event->button()),
                        toShiftCode(event->modifiers()));
}
