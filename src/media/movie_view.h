#pragma once

#include "platform/views/attached_view.h"

#include <QMovie>
#include <QWidget>

// The view of an animated picture: plays its picture file as the file says
// (animated, looping or still) and turns a left press into GotFocus. A still
// picture or none keeps no timer running.
class MovieView : public QWidget, public AttachedView<AnimatedPicture> {
public:
    MovieView(AnimatedPicture& control, const QString& programFolder, QWidget* parent);

    void refresh(Prop changed) override;

    // The file shown for a picture the game names, at a device-pixel ratio.
    static QString fileFor(const QString& programFolder, const QString& name, qreal ratio);
    // Checks every picture the game shows, as shown at the ratio, ahead of
    // its first showing: an announcement's frames take tens of milliseconds
    // to decode at ratio 2, too long to wait at a turn change.
    static void checkPictures(const QString& programFolder, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPictureFile();

    QString programFolder_;
    QMovie movie_{this};
    bool showing_ = false; // a frame of the file is loaded
};
