#include "media/movie_view.h"

#include "media/media_names.h"
#include "media/media_path.h"
#include "media/picture_check.h"
#include "platform/input_gate.h"
#include "platform/views/placement.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

MovieView::MovieView(AnimatedPicture& control, const QString& programFolder, QWidget* parent)
    : QWidget(parent), AttachedView(control), programFolder_(programFolder)
{
    setFocusPolicy(Qt::NoFocus);
    connect(&movie_, &QMovie::frameChanged, this, [this] { update(); });
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Picture});
}

void MovieView::refresh(Prop changed)
{
    if (changed == Prop::Picture)
        showPictureFile();
    else
        refreshPlacement(*this, control_, changed);
}

// On a denser screen the picture's sharp drawing is shown where there is one:
// scaled down it still looks better than the plain one blown up.
QString MovieView::fileFor(const QString& programFolder, const QString& name, qreal ratio)
{
    if (name.isEmpty())
        return {};
    if (ratio > 1) {
        const QString sharp = resolveMediaPath(programFolder, media_names::sharpPicture(name));
        if (QFileInfo::exists(sharp))
            return sharp;
    }
    return resolveMediaPath(programFolder, name);
}

void MovieView::checkPictures(const QString& programFolder, qreal ratio)
{
    for (const QString& name : media_names::pictures)
        pictureDecodes(fileFor(programFolder, name, ratio));
}

// The game sets the same face or spinner again and again: a picture already
// showing carries on rather than starting over.
void MovieView::showPictureFile()
{
    const QString path = fileFor(programFolder_, control_.pictureFile(), devicePixelRatioF());
    if (path == movie_.fileName())
        return;
    movie_.stop();
    movie_.setFileName(path);
    const int frames = path.isEmpty() || !pictureDecodes(path) ? 0 : movie_.frameCount();
    if (frames > 1)
        movie_.start();
    else if (frames == 1)
        movie_.jumpToFrame(0);
    showing_ = frames > 0;
    update();
}

void MovieView::paintEvent(QPaintEvent*)
{
    if (!showing_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), movie_.currentPixmap());
}

void MovieView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton)
        input_gate::pressOn(control_, at.x() * twipsPerPixel, at.y() * twipsPerPixel, 1, toShiftCode(event->modifiers()));
}
