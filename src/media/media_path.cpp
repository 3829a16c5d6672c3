/*
 * Swaps the separators before joining and cleaning, since outside Windows Qt takes '\' for an
 * ordinary character.
 */
#include "media/media_path.h"

#include <QDir>

QString resolveMediaPath(const QString& programFolder, const QString& gameName)
{
    if (gameName.isEmpty())
        return {};
    QString relative = gameName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(programFolder).filePath(relative));
}
