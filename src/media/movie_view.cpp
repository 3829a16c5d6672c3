#include "media/movie_view.h"

#include "media/media_names.h"
#include "media/media_path.h"
#include "media/picture_frames.h"
#include "platform/input_gate.h"
#include "platform/views/placement.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

MovieView::MovieView(AnimatedPicture& control, const QStringList& folders, QWidget* parent)
    : QWidget(parent), AttachedView(control), folders_(folders)
{
    setFocusPolicy(Qt::NoFocus);
    step_.setSingleShot(true);
    connect(&step_, &QTimer::timeout, this, [this] { nextFrame(); });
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
QString MovieView::fileFor(const QStringList& folders, const QString& name, qreal ratio)
{
    if (name.isEmpty() || folders.isEmpty())
        return {};
    for (const QString& folder : folders) {
        if (ratio > 1) {
            const QString sharp = resolveMediaPath(folder, media_names::sharpPicture(name));
            if (QFileInfo::exists(sharp))
                return sharp;
        }
        const QString plain = resolveMediaPath(folder, name);
        if (QFileInfo::exists(plain))
            return plain;
    }
    return resolveMediaPath(folders.back(), name);
}

void MovieView::checkPictures(const QStringList& folders, qreal ratio)
{
    for (const QString& name : media_names::pictures)
        pictureFrames(fileFor(folders, name, ratio));
}

// The game sets the same face or spinner again and again: a picture already
// showing carries on rather than starting over.
void MovieView::showPictureFile()
{
    const QString path = fileFor(folders_, control_.pictureFile(), devicePixelRatioF());
    if (path == path_)
        return;
    path_ = path;
    picture_ = path.isEmpty() ? nullptr : pictureFrames(path);
    frame_ = 0;
    loopsLeft_ = picture_ ? picture_->loopCount : 0;
    // An announcement's frames hide what lies under them, which Qt then
    // leaves unpainted at each frame.
    setAttribute(Qt::WA_OpaquePaintEvent, picture_ && picture_->opaque);
    step_.stop();
    wait();
    update();
}

void MovieView::nextFrame()
{
    if (++frame_ == picture_->frames.size()) {
        frame_ = 0;
        if (loopsLeft_ > 0)
            --loopsLeft_;
    }
    update();
    wait();
}

// A still picture, or one played out, stays on its frame without a timer;
// and a hidden one waits to be shown.
void MovieView::wait()
{
    if (!picture_ || picture_->frames.size() < 2 || !isVisible())
        return;
    if (loopsLeft_ == 0 && frame_ + 1 == picture_->frames.size())
        return;
    step_.start(picture_->frames[frame_].delayMs);
}

void MovieView::showEvent(QShowEvent*)
{
    if (!step_.isActive())
        wait();
}

void MovieView::hideEvent(QHideEvent*)
{
    step_.stop();
}

void MovieView::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_->frames[frame_].image);
}

void MovieView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton)
        input_gate::pressOn(control_, at.x() * twipsPerPixel, at.y() * twipsPerPixel, 1, toShiftCode(event->modifiers()));
}
