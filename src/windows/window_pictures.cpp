#include "windows/window_pictures.h"

#include "windows/artwork.h"
#include "windows/pictures.h"

#include <QHash>

#include <utility>

QImage windowPicture(const QString& name, qreal dpr)
{
    static QHash<std::pair<QString, qreal>, QImage> drawn;
    const std::pair key{name, dpr};
    if (const auto it = drawn.constFind(key); it != drawn.constEnd())
        return *it;
    static const QHash<QString, QImage (*)(qreal)> painters{
        {pictures::card, artwork::card},   {pictures::tray, artwork::tray},
        {pictures::logo, artwork::logo},   {pictures::splash, artwork::splash},
        {pictures::aboutStrip, artwork::aboutStrip},
    };
    const auto painter = painters.value(name);
    const QImage image = painter ? painter(dpr) : QImage();
    drawn.insert(key, image);
    return image;
}
