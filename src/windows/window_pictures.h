#pragma once

#include <QImage>
#include <QString>

// The window picture of this name (pictures.h) drawn at this device-pixel
// ratio; each is drawn once per ratio and kept. An unknown name gives a null
// image.
QImage windowPicture(const QString& name, qreal dpr);

// Lets go of the kept drawings of a picture no window shows again.
void forgetWindowPicture(const QString& name);
