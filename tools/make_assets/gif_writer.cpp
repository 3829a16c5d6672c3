/*
 * Writes still and animated GIFs through giflib, both by way of writeGif. All frames are reduced
 * to palettes before the file is opened, so an existing file is emptied only once the conversion
 * is done. Then the blocks follow in the order the format needs: screen descriptor, loop
 * extension, and for each frame an optional control block and its pixels. GifFile owns the giflib
 * handle, turns error codes into exceptions and closes the handle when one of them unwinds.
 */
#include "gif_writer.h"

#include "color_quantizer.h"

#include <QFile>

#include <gif_lib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

constexpr int colourResolution = 8;

[[noreturn]] void fail(const QString& path, const char* reason)
{
    throw std::runtime_error("cannot write " + path.toStdString() + ": " + reason);
}

// giflib's own opener makes files only the owner can read.
GifFileType* openGif(const QString& path)
{
    // An existing file is emptied but keeps its mode; 0644, less the umask, applies to new files.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        fail(path, std::strerror(errno));
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    // Without a handle nothing owns the descriptor, so it has to be closed here.
    if (!gif) {
        ::close(fd);
        fail(path, GifErrorString(error));
    }
    // Must come before the screen descriptor, since that call writes the version into the file.
    // The control and loop extensions belong to the 89a format.
    EGifSetGifVersion(gif, true);
    return gif;
}

class GifFile {
public:
    explicit GifFile(const QString& path) : path_(path), gif_(openGif(path)) {}
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;
    ~GifFile()
    {
        // The handle is still open here only when close() was not reached. The result is dropped
        // because a destructor must not throw during unwinding.
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }

    GifFileType* get() { return gif_; }

    void check(int status)
    {
        if (status == GIF_ERROR)
            fail(path_, GifErrorString(gif_->Error));
    }

    void close()
    {
        int error = 0;
        const int status = EGifCloseFile(gif_, &error);
        // Cleared before fail() can throw, or the destructor would close the same handle again.
        gif_ = nullptr;
        if (status == GIF_ERROR)
            fail(path_, GifErrorString(error));
    }

private:
    QString path_;
    GifFileType* gif_;
};

ColorMapObject* makeColourMap(const QList<QRgb>& palette)
{
    // A GIF colour map holds a power of two of entries. Five colours need 3 bits, so the map gets
    // 8 entries and the last three are filled with black.
    ColorMapObject* map = GifMakeMapObject(1 << GifBitSize(static_cast<int>(palette.size())), nullptr);
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        map->Colors[i] = {static_cast<GifByteType>(qRed(colour)),
                          static_cast<GifByteType>(qGreen(colour)),
                          static_cast<GifByteType>(qBlue(colour))};
    }
    return map;
}

void putLoopForever(GifFile& file)
{
    static const GifByteType loopForever[] = {1, 0, 0};
    // Written piece by piece because this extension has two data blocks, the 11-character name and
    // the loop setting, while EGifPutExtension writes just one.
    file.check(EGifPutExtensionLeader(file.get(), APPLICATION_EXT_FUNC_CODE));
    file.check(EGifPutExtensionBlock(file.get(), 11, "NETSCAPE2.0"));
    file.check(EGifPutExtensionBlock(file.get(), sizeof loopForever, loopForever));
    file.check(EGifPutExtensionTrailer(file.get()));
}

// A frame with a transparent colour is cleared before the next one is drawn,
// so the frames of an animation do not pile up.
void putControl(GifFile& file, int delayCentiseconds, int transparentIndex)
{
    const bool clears = transparentIndex != NO_TRANSPARENT_COLOR;
    const GraphicsControlBlock control{clears ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT, false, delayCentiseconds,
                                       transparentIndex};
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    file.check(EGifPutExtension(file.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                                extension));
}

// The first frame's palette is the global one; each later frame brings its
// own, so every frame gets the best 256 colours for itself.
void putFrame(GifFile& file, IndexedImage& frame, int width, int height, bool first)
{
    ColorMapObject* map = first ? nullptr : makeColourMap(frame.palette);
    // giflib keeps its own copy of the map, so ours is freed before check() can throw.
    const int status = EGifPutImageDesc(file.get(), 0, 0, width, height, false, map);
    if (map)
        GifFreeMapObject(map);
    file.check(status);
    // Pixels are one palette index each, row after row without padding: in a frame 100 wide, row 2
    // starts at index 200.
    for (int y = 0; y < height; ++y)
        file.check(EGifPutLine(file.get(), frame.pixels.data() + static_cast<std::size_t>(y * width),
                               width));
}

int indexOf(const IndexedImage& frame, std::optional<QRgb> clear)
{
    // Only an exact match in the palette counts. A frame without the clear colour is written
    // opaque, just as if none had been asked for.
    const auto index = clear ? frame.palette.indexOf(*clear) : -1;
    return index < 0 ? NO_TRANSPARENT_COLOR : static_cast<int>(index);
}

// A delay of none writes a still picture.
void writeGif(const QString& path, const std::vector<QImage>& frames,
              std::optional<int> delayCentiseconds, std::optional<QRgb> clear)
{
    std::vector<IndexedImage> indexed;
    for (const QImage& frame : frames)
        indexed.push_back(quantize(frame));
    // The first frame sets the size for all of them, so there must be at least one frame and the
    // sizes must be equal.
    const int width = frames.front().width();
    const int height = frames.front().height();

    GifFile file(path);
    ColorMapObject* map = makeColourMap(indexed.front().palette);
    const int status = EGifPutScreenDesc(file.get(), width, height, colourResolution, 0, map);
    GifFreeMapObject(map);
    file.check(status);
    if (delayCentiseconds)
        putLoopForever(file);
    for (std::size_t f = 0; f < indexed.size(); ++f) {
        // A still picture without a clear colour needs no control block; a still with one gets a
        // delay of 0.
        if (delayCentiseconds || clear)
            putControl(file, delayCentiseconds.value_or(0), indexOf(indexed[f], clear));
        putFrame(file, indexed[f], width, height, f == 0);
    }
    file.close();
}

} // namespace

void writeStillGif(const QString& path, const QImage& image, std::optional<QRgb> clear)
{
    writeGif(path, {image}, std::nullopt, clear);
}

void writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int frameDelayMs,
                      std::optional<QRgb> clear)
{
    // GIF delays count hundredths of a second and the division drops the rest: 60 ms becomes 6,
    // and so does 65 ms.
    writeGif(path, frames, frameDelayMs / 10, clear);
}
