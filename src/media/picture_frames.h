#pragma once

#include <QImage>
#include <QString>

#include <vector>

// A picture file's frames, decoded once and shared by every view that shows
// it, so that a tumbling die costs no decoding at each step.
struct PictureFrames {
    struct Frame {
        QImage image;
        int delayMs = 0; // before the next frame
    };
    std::vector<Frame> frames;
    int loopCount = 0;   // plays after the first: -1 without end, 0 once
    bool opaque = true;  // no frame lets what lies under it show
};

// The frames of the picture file, decoded at the first ask and kept for the
// rest of the program; none for a file that does not decode whole, which is
// named once on stderr, however many views ask, and never shown.
const PictureFrames* pictureFrames(const QString& path);
