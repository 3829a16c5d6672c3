#pragma once

#include "platform/controls.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// What the views show that belongs to the program, handed to them by the
// application: its window pictures by name at a device-pixel ratio (null for
// an unknown name), its window icon, and the widget that plays an animated
// picture.
struct ViewKit {
    std::function<QImage(const QString& name, qreal dpr)> picture;
    QIcon icon;
    std::function<QWidget*(AnimatedPicture& control, QWidget* parent)> animation;
};
