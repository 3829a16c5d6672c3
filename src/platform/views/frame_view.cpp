/*
 * Paints the frame by hand instead of leaving it to the group box. refresh() copies a changed
 * caption, font or colour into the widget, and paintEvent() draws from what the widget then holds,
 * so the constructor asks for all the starting values at once.
 */
#include "platform/views/frame_view.h"

#include "platform/views/classic_look.h"
#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

#include <QPainter>

namespace {

constexpr int captionIndent = 8; // pixels from the frame's left edge
constexpr int captionGap = 2;    // pixels of line left out on either side

} // namespace

FrameView::FrameView(Frame& control, QWidget* parent) : QGroupBox(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Font, Prop::Colors});
}

void FrameView::refresh(Prop changed)
{
    switch (changed) {
    case Prop::Caption:
        setTitle(control_.caption());
        break;
    case Prop::Font:
        setFont(toQFont(control_.font()));
        break;
    case Prop::Colors:
        fillBackground(*this, control_.backColor());
        break;
    default:
        refreshPlacementAndEnabled(*this, control_, changed);
        break;
    }
}

void FrameView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics metrics(font());
    // The line starts half a text height down, so it runs behind the middle of the caption.
    // drawRect() reaches one pixel past the width: at width 100 the shadow ends at column 98 and
    // the shifted highlight at 99, the last one.
    const QRect line = rect().adjusted(0, metrics.height() / 2, -2, -2);
    p.setPen(classic::shadow);
    p.drawRect(line);
    p.setPen(classic::highlight);
    p.drawRect(line.translated(1, 1));
    if (title().isEmpty())
        return;
    const QRect caption(captionIndent, 0, metrics.horizontalAdvance(title()) + 2 * captionGap, metrics.height());
    // Filling over the line makes the gap, so this comes after both rectangles and before the
    // text.
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(isEnabled() ? classic::darkShadow : classic::shadow);
    p.drawText(caption, Qt::AlignCenter, title());
}
