#include "media/picture_check.h"

#include <QImage>
#include <QImageReader>

#include <map>

namespace {

// Why the file cannot be shown, or nothing.
QString pictureProblem(const QString& path)
{
    QImageReader reader(path);
    int frames = 0;
    QImage frame;
    while (reader.canRead()) {
        if (!reader.read(&frame))
            return reader.errorString();
        ++frames;
    }
    return frames > 0 ? QString() : reader.errorString();
}

} // namespace

bool pictureDecodes(const QString& path)
{
    static std::map<QString, bool> checked; // the game shows few files, each many times
    const auto [known, fresh] = checked.try_emplace(path, false);
    if (fresh) {
        const QString problem = pictureProblem(path);
        known->second = problem.isEmpty();
        if (!known->second)
            qWarning("Quintroll shows no picture from %s: %s", qPrintable(path), qPrintable(problem));
    }
    return known->second;
}
