/*
 * Draws a label's caption in the room it has and turns mouse clicks into presses on the control.
 * Everything about the text goes through layout(): textArea() and uncovered() find the free
 * rectangle, wraps() tests whether the whole caption fits there, and elided() shortens it
 * otherwise. Painting and shownText() both use layout(), so they agree. The layout is not stored,
 * so a changed caption needs just a repaint; pressed_ is the one thing kept between events.
 */
#include "platform/views/label_view.h"

#include "platform/input_gate.h"
#include "platform/views/classic_look.h"
#include "platform/views/control_accessible.h"
#include "platform/views/placement.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int textInset = 2; // pixels
constexpr int focusInset = 1;  // pixels: a row's cell is barely taller than its text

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

} // namespace

LabelView::LabelView(Label& control, QWidget* parent) : QWidget(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    control_accessible::follow(*this, control);
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Style, Prop::Font});
}

void LabelView::refresh(Prop changed)
{
    // A label that fills itself hides what lies under it, which Qt then
    // leaves unpainted when the label changes.
    setAttribute(Qt::WA_OpaquePaintEvent, !control_.transparent());
    // When refreshPlacement() returns true the change ends here, without the repaint below.
    if (refreshPlacement(*this, control_, changed))
        return;
    if (changed == Prop::Font)
        setFont(toQFont(control_.font()));
    else if (changed == Prop::Style && control_.handCursor())
        setCursor(Qt::PointingHandCursor);
    else if (changed == Prop::Style)
        unsetCursor();
    update();
}

QRect LabelView::textArea() const
{
    QRect area = rect();
    if (control_.border())
        area.adjust(1, 1, -1, -1);
    // Text set against an edge keeps off it, as the card's values keep off its rule.
    if (control_.align() != Align::Center)
        area.adjust(textInset, 0, -textInset, 0);
    return uncovered(area);
}

// A picture laid over an end of the label hides that end, so the text keeps
// to the part that shows, or a tail it keeps whole would be hidden.
QRect LabelView::uncovered(QRect area) const
{
    if (!parentWidget())
        return area;
    const QObjectList& siblings = parentWidget()->children();
    const int middle = width() / 2;
    // Later siblings are stacked above earlier ones, so the search starts just past this label.
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        const auto* label = dynamic_cast<const LabelView*>(above);
        // Hidden widgets and transparent labels let the text show, so they take no room from it.
        if (!above || above->isHidden() || (label && label->control_.transparent()))
            continue;
        // In the label's own coordinates: for a label at x 100, 80 wide, a picture at x 150 has
        // its left at 50, past the middle at 40, so the text ends at 49 at the latest.
        const QRect over = above->geometry().translated(-pos());
        // A sibling has to span the label's full height to narrow the text.
        if (!over.intersects(rect()) || over.top() > 0 || over.bottom() < height() - 1)
            continue;
        // A cover that reaches across the middle matches neither case and leaves the area alone.
        // min() and max() keep the tightest bound when several siblings cover the same end.
        if (over.left() > middle)
            area.setRight(std::min(area.right(), over.left() - 1));
        else if (over.right() < middle)
            area.setLeft(std::max(area.left(), over.right() + 1));
    }
    return area;
}

bool LabelView::wraps(const QRect& area) const
{
    // The width is tested as well as the height because word wrap does not break a single long
    // word, which then sticks out sideways.
    const QRect needed = fontMetrics().boundingRect(area, flags(true), control_.caption());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

int LabelView::flags(bool wrap) const
{
    return alignment(control_.align()) | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
}

LabelView::Layout LabelView::layout() const
{
    const QRect area = textArea();
    const bool wrap = !control_.holdsName() && wraps(area);
    return {area, wrap, wrap ? control_.caption() : elided(area)};
}

QString LabelView::shownText() const
{
    return layout().text;
}

QString LabelView::elided(const QRect& area) const
{
    const QString& text = control_.caption();
    const QFontMetrics metrics = fontMetrics();
    const int width = area.width();
    const QString& mark = control_.keptTailMark();
    const qsizetype open = mark.isEmpty() ? -1 : text.lastIndexOf(mark);
    // 0 means the mark opens the caption, with nothing before it to shorten, and -1 that there is
    // no mark; both go on to the plain elision below. With the mark "(" and the caption "Anna
    // (3)", open is 5: "(3)" stays whole and "Anna " gives way.
    if (open > 0) {
        const QString kept = text.mid(open);
        return metrics.elidedText(text.left(open), Qt::ElideRight, width - metrics.horizontalAdvance(kept)) + kept;
    }
    return metrics.elidedText(text, control_.holdsName() ? Qt::ElideRight : Qt::ElideMiddle, width);
}

void LabelView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!control_.transparent())
        p.fillRect(rect(), toQColor(control_.backColor()));
    if (control_.border()) {
        p.setPen(Qt::black);
        // drawRect() paints one pixel past the given width and height, hence the 1 taken off each.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const Layout shown = layout();
    const int drawn = flags(shown.wrap);
    if (control_.enabled()) {
        p.setPen(toQColor(control_.foreColor()));
        p.drawText(shown.area, drawn, shown.text);
    } else {
        classic::drawEngraved(p, shown.area, drawn, shown.text);
    }
    if (classic::showsFocus(*this))
        classic::drawFocus(p, rect().adjusted(focusInset, focusInset, -focusInset, -focusInset));
}

void LabelView::focusInEvent(QFocusEvent*)
{
    update();
}

void LabelView::focusOutEvent(QFocusEvent*)
{
    update();
}

void LabelView::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button in between overwrites this, so the left release that follows is no
    // click. By default Qt also sends the second press of a double click here, so that one can
    // make a click of its own.
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and release inside the label, handed to the gate.
void LabelView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(at.toPoint());
    pressed_ = false;
    // The position is measured from the label's corner and handed on in twips.
    if (click)
        input_gate::pressOn(control_, at.x() * twipsPerPixel, at.y() * twipsPerPixel, 1, toShiftCode(event->modifiers()));
}
