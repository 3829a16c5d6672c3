#include "media/picture_frames.h"

#include <QFile>
#include <QImageReader>

#include <map>
#include <optional>
#include <unordered_map>
#include <variant>

namespace {

constexpr int paletteSize = 256;
// Every whole GIF file ends in this byte, after its last frame.
constexpr char gifTrailer = 0x3b;

// A frame of at most 256 colours (each of ours) is kept in indexed colour, a
// quarter of the memory, exactly; any other in the format drawn fastest.
QImage kept(const QImage& frame)
{
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setDevicePixelRatio(frame.devicePixelRatio());
    std::unordered_map<QRgb, uchar> index;
    QList<QRgb> palette;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb colour = qAlpha(pixel[x]) == 0 ? 0 : pixel[x]; // every clear pixel alike
            const auto [at, fresh] = index.try_emplace(colour, uchar(palette.size()));
            if (fresh && palette.size() == paletteSize)
                return frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (fresh)
                palette << colour;
            out[x] = at->second;
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

// Qt's GIF reader shows what it could read of a file cut short as if it were
// the whole picture, without a word.
bool cutShort(const QString& path, const QByteArray& format)
{
    if (format != "gif")
        return false;
    QFile file(path);
    return !file.open(QIODevice::ReadOnly) || !file.seek(file.size() - 1) || file.read(1) != QByteArray(1, gifTrailer);
}

// The file's frames, or why it cannot be shown.
std::variant<PictureFrames, QString> decode(const QString& path)
{
    QImageReader reader(path);
    if (cutShort(path, reader.format()))
        return QStringLiteral("the file ends before its last picture does");
    PictureFrames picture;
    QImage frame;
    while (reader.canRead()) {
        if (!reader.read(&frame))
            return reader.errorString();
        picture.frames.push_back({kept(frame), reader.nextImageDelay()});
        picture.opaque = picture.opaque && !picture.frames.back().image.hasAlphaChannel();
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
