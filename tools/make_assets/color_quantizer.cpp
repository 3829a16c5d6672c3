/*
 * Reduces a picture to a palette and one index a pixel. The distinct colours are counted, their
 * list is cut into boxes, each box gives one palette colour, and each distinct colour is then
 * matched to its nearest palette entry before the pixels are written. Boxes are index ranges into
 * one shared list; a split reorders only the entries inside its own range, so the other boxes stay
 * valid. Colours are made opaque before they serve as keys, both when counting and when looking
 * up.
 */
#include "color_quantizer.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace {

// Also what lets a palette index fit in the 8 bits of a pixel.
constexpr std::size_t paletteLimit = 256;

struct ColourCount {
    QRgb colour;
    long count;
};

using Entries = std::vector<ColourCount>;

// A box of the median cut: a run of the entries, reordered as boxes split.
struct Box {
    std::size_t begin;
    // One past the last entry.
    std::size_t end;
    // Pixels in the box, not distinct colours.
    long count;
    std::size_t channel; // the widest channel, 0 red, 1 green, 2 blue
    int range;
};

int channelOf(QRgb colour, std::size_t channel)
{
    return std::array{qRed(colour), qGreen(colour), qBlue(colour)}[channel];
}

Box makeBox(const Entries& entries, std::size_t begin, std::size_t end)
{
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    long count = 0;
    for (std::size_t i = begin; i < end; ++i) {
        count += entries[i].count;
        for (std::size_t c = 0; c < 3; ++c) {
            const int v = channelOf(entries[i].colour, c);
            low[c] = std::min(low[c], v);
            high[c] = std::max(high[c], v);
        }
    }
    // Starting the range at -1 lets a box of a single colour still take range 0. On a tie the
    // earlier channel stays, red before green before blue.
    Box box{begin, end, count, 0, -1};
    for (std::size_t c = 0; c < 3; ++c) {
        const int range = high[c] - low[c];
        if (range > box.range) {
            box.channel = c;
            box.range = range;
        }
    }
    return box;
}

Entries histogram(const QImage& rgb)
{
    std::map<QRgb, long> counts; // ordered, so the palette is the same on every run
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The top byte of this format carries no colour, so it is set to one value; otherwise
        // equal colours could be counted apart.
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    Entries entries;
    for (const auto& [colour, count] : counts)
        entries.push_back({colour, count});
    return entries;
}

// Splits at the weighted median of the widest channel.
std::pair<Box, Box> split(Entries& entries, const Box& box)
{
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [&box](const ColourCount& a, const ColourCount& b) {
        const int va = channelOf(a.colour, box.channel);
        const int vb = channelOf(b.colour, box.channel);
        // Colours equal in this channel are ordered by their whole value, since the sort alone
        // promises no order for ties and the palette could then vary.
        return va != vb ? va < vb : a.colour < b.colour;
    });
    long seen = 0;
    std::size_t middle = box.begin + 1;
    // Stops at the first entry that brings the lower part to half the pixels: counts 5, 1, 1, 3
    // split after the 5. Counts 1 and 9 never reach half, but the loop ends before the last entry,
    // so both parts get at least one.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        seen += entries[i].count;
        middle = i + 1;
        if (2 * seen >= box.count)
            break;
    }
    return {makeBox(entries, box.begin, middle), makeBox(entries, middle, box.end)};
}

std::vector<Box> medianCut(Entries& entries)
{
    std::vector<Box> boxes{makeBox(entries, 0, entries.size())};
    while (boxes.size() < paletteLimit) {
        // Split where many pixels see a wide spread of colour.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            // 1000 pixels over a range of 10 weigh 10000 and go before 50 pixels over a range of
            // 100, which weigh 5000.
            return a.count * a.range < b.count * b.range;
        });
        // A box of one colour weighs 0, so when the heaviest has no range, no box can be split
        // further and the palette stays below its limit.
        if (widest->range <= 0)
            break;
        const auto [lower, upper] = split(entries, *widest);
        *widest = lower;
        // Comes after the lower half is stored, because growing the vector may move it and leave
        // the iterator dangling.
        boxes.push_back(upper);
    }
    return boxes;
}

QRgb representative(const Entries& entries, const Box& box)
{
    const auto dominant = std::max_element(
        entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
        entries.begin() + static_cast<std::ptrdiff_t>(box.end),
        [](const ColourCount& a, const ColourCount& b) { return a.count < b.count; });
    // A colour with at least half of the box's pixels is taken unchanged, as averaging would shift
    // it slightly.
    if (2 * dominant->count >= box.count)
        return dominant->colour;
    std::array<long, 3> sum{};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            sum[c] += channelOf(entries[i].colour, c) * entries[i].count;
    const auto mean = [&](std::size_t c) {
        // Weighted by pixels and rounded to the nearest: three pixels of 10, 20 and 20 give (50 +
        // 1) / 3 = 17, where plain division would give 16.
        return static_cast<int>((sum[c] + box.count / 2) / box.count);
    };
    return qRgb(mean(0), mean(1), mean(2));
}

std::uint8_t nearest(const QList<QRgb>& palette, QRgb colour)
{
    qsizetype best = 0;
    int bestDistance = 1 << 30;
    for (qsizetype i = 0; i < palette.size(); ++i) {
        const QRgb p = palette[i];
        const int dr = qRed(p) - qRed(colour);
        const int dg = qGreen(p) - qGreen(colour);
        const int db = qBlue(p) - qBlue(colour);
        // The eye is most sensitive to green and least to blue.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // The largest possible distance, 9 * 255 * 255 = 585225, is below the starting value, so
        // the first entry is always taken. Equal distances keep the earlier entry.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

} // namespace

IndexedImage quantize(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Entries entries = histogram(rgb);
    IndexedImage result;
    for (const Box& box : medianCut(entries))
        result.palette.append(representative(entries, box));

    // The search runs once for each distinct colour, not for each pixel. It covers the whole
    // palette, so a colour may go to another box's entry if that lies nearer.
    std::unordered_map<QRgb, std::uint8_t> lookup;
    for (const ColourCount& entry : entries)
        lookup.emplace(entry.colour, nearest(result.palette, entry.colour));

    result.pixels.reserve(static_cast<std::size_t>(rgb.width() * rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            result.pixels.push_back(lookup.at(line[x] | 0xff000000u));
    }
    return result;
}
