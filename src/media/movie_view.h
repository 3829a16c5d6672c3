#pragma once

#include "platform/controls.h"

#include <QMovie>
#include <QWidget>

// The view of an animated picture: plays its picture file as the file says
// (animated, looping or still) and turns a left press into GotFocus. A still
// picture or none keeps no timer running.
class MovieView : public QWidget, public ControlView {
public:
    MovieView(AnimatedPicture& control, const QString& programFolder, QWidget* parent);
    ~MovieView() override { control_.attach(nullptr); }

    void refresh(Prop changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString fileForScreen() const;
    void showPictureFile();

    AnimatedPicture& control_;
    QString programFolder_;
    QMovie movie_{this};
    bool showing_ = false; // a frame of the file is loaded
};
