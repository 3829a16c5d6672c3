#pragma once

#include <QObject>
#include <QTimer>

class QAbstractEventDispatcher;

// Hands the heap's free pages back to the system once the event loop has
// waited quietMs with nothing to do. malloc keeps what a game's paints, boxes
// and windows freed resident until the program ends; given back while nothing
// happens, the next busy moment takes only what it needs again.
class QuietHeapTrim : public QObject {
public:
    explicit QuietHeapTrim(QAbstractEventDispatcher& dispatcher);

    // A box just opened is trimmed within a moment; a computer turn's pauses
    // bring a few trims a turn, each a walk of the heap's free lists.
    static constexpr int quietMs = 300;

private:
    void waiting();
    void trim();

    QTimer quiet_;
    // The trim's own wake-up is no activity: the wait after it arms nothing,
    // so a program at rest trims once and then sleeps.
    bool justTrimmed_ = false;
};
