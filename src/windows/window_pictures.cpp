/*
 * Draws window pictures on demand and keeps them in one table shared by both functions. The key
 * includes the ratio, so a name can have several drawings.
 */
#include "windows/window_pictures.h"

#include "windows/artwork.h"
#include "windows/pictures.h"

#include <QHash>

#include <utility>

namespace {

QHash<std::pair<QString, qreal>, QImage> drawn; // by name and ratio

} // namespace

QImage windowPicture(const QString& name, qreal dpr)
{
    const std::pair key{name, dpr};
    if (const auto it = drawn.constFind(key); it != drawn.constEnd())
        return *it;
    static const QHash<QString, QImage (*)(qreal)> painters{
        {pictures::card, artwork::card},   {pictures::tray, artwork::tray},
        {pictures::logo, artwork::logo},   {pictures::splash, artwork::splash},
        {pictures::aboutStrip, artwork::aboutStrip},
    };
    // An unlisted name yields a null painter, and the null image it leads to is kept as well.
    const auto painter = painters.value(name);
    const QImage image = painter ? painter(dpr) : QImage();
    drawn.insert(key, image);
    return image;
}

void forgetWindowPicture(const QString& name)
{
    // Matches on name alone, dropping the picture at every ratio.
    drawn.removeIf([&name](const auto& kept) { return kept.key().first == name; });
}
