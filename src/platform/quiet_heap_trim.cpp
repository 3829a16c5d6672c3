/*
 * Whenever the event loop is about to block, a single-shot countdown starts; if it runs out, the
 * heap is trimmed.
 */
#include "platform/quiet_heap_trim.h"

#include <QAbstractEventDispatcher>

#ifdef __GLIBC__
#include <malloc.h>
#endif

QuietHeapTrim::QuietHeapTrim(QAbstractEventDispatcher& dispatcher)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, &QuietHeapTrim::trim);
    connect(&dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &QuietHeapTrim::waiting);
}

void QuietHeapTrim::waiting()
{
    if (justTrimmed_) {
        justTrimmed_ = false;
        return;
    }
    // Starting a running countdown begins it again, so waits shorter than quietMs never add up.
    quiet_.start();
}

void QuietHeapTrim::trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    justTrimmed_ = true;
}
