/*
 * Yields to Qt's event loop once, holding back user input.
 */
#include "platform/desktop_events.h"

#include <QCoreApplication>

void DesktopEvents::doEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
