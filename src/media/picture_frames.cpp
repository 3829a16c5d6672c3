#include "media/picture_frames.h"

#include <QImageReader>

#include <map>
#include <variant>
#include <optional>

namespace {

// An opaque frame of at most 256 colours (an announcement's) is kept as
// indexed colour, a quarter of the memory, when that is exact; any other in
// the format the screen draws fastest.
QImage kept(const QImage& frame)
{
    if (!frame.hasAlphaChannel()) {
        QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        if (indexed.convertToFormat(frame.format()) == frame)
            return indexed;
    }
    return frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The file's frames, or why it cannot be shown.
std::variant<PictureFrames, QString> decode(const QString& path)
{
    QImageReader reader(path);
    PictureFrames picture;
    QImage frame;
    while (reader.canRead()) {
        if (!reader.read(&frame))
            return reader.errorString();
        picture.frames.push_back({kept(frame), reader.nextImageDelay()});
    }
    if (picture.frames.empty())
        return reader.errorString();
    picture.loopCount = reader.loopCount();
    return picture;
}

} // namespace

const PictureFrames* pictureFrames(const QString& path)
{
    static std::map<QString, std::optional<PictureFrames>> decoded; // the game shows few files, each many times
    const auto [known, fresh] = decoded.try_emplace(path);
    if (fresh) {
        auto read = decode(path);
        if (auto* picture = std::get_if<PictureFrames>(&read))
            known->second = std::move(*picture);
        else
            qWarning("Quintroll shows no picture from %s: %s", qPrintable(path), qPrintable(std::get<QString>(read)));
    }
    return known->second ? &*known->second : nullptr;
}
