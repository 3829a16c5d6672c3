/*
 * Saves the icon as a PNG for each size and then as two SVG files, creating the folder if needed;
 * the first failure throws and leaves the files already written in place.
 */
#include "icon_pictures.h"

#include "windows/artwork.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <stdexcept>

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // write() returns -1 or the number of bytes taken, so comparing with the full size catches a
    // partial write too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void writeIcons(const QString& folder, const std::vector<int>& sizes)
{
    const QDir out(folder);
    // mkpath also succeeds when the folder exists, so a repeated run passes.
    if (!out.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create " + folder.toStdString());
    for (const int size : sizes) {
        const QString path = out.filePath(QStringLiteral("%1.png").arg(size));
        if (!artwork::iconPicture(size).save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    writeFile(out.filePath(QStringLiteral("scalable.svg")), artwork::iconSvg());
    writeFile(out.filePath(QStringLiteral("symbolic.svg")), artwork::symbolicIconSvg());
}
