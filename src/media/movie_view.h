#pragma once

#include "platform/views/attached_view.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

struct PictureFrames;

// The view of an animated picture: plays its picture file as the file says
// (animated, looping or still) from frames decoded once for every view, and
// turns a left press into GotFocus. Its timer runs only while a shown
// picture moves.
class MovieView : public QWidget, public AttachedView<AnimatedPicture> {
public:
    // `folders` are looked in first to last: the language's own pictures
    // (those with words) stand in for the program's English ones.
    MovieView(AnimatedPicture& control, const QStringList& folders, QWidget* parent);

    void refresh(Prop changed) override;

    // The file shown for a picture the game names, at a device-pixel ratio.
    static QString fileFor(const QStringList& folders, const QString& name, qreal ratio);
    // Decodes every picture the game shows, as shown at the ratio, ahead of
    // its first showing: an announcement's frames take tens of milliseconds
    // to decode at ratio 2, too long to wait at a turn change.
    static void checkPictures(const QStringList& folders, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showPictureFile();
    void nextFrame();
    void wait();

    QStringList folders_;
    QString path_;                           // the file shown
    const PictureFrames* picture_ = nullptr; // its frames; none when nothing is shown
    std::size_t frame_ = 0;
    int loopsLeft_ = 0; // -1 without end
    QTimer step_{this}; // until the next frame
};
