#pragma once

#include <QHash>

class QWidget;

// A screen reader keeps the states it has read of each control and hears
// of a change only when told, so a control that the panel uncovers, or whose
// window shows, would stay "not showing" to a reader that met it covered:
// its flat review would skip it from then on. Once the events of a moment
// are handled, each followed control whose showing changed is reported.
namespace showing_watch {

// Watches the view's reading of showing from now on; once per view.
void follow(QWidget& view);

// Tells the accessibility bus of each change since the last report, and
// returns them: each view told, with whether it shows now. The event loop
// calls it before it waits, while a reader listens.
QHash<const QWidget*, bool> report();

} // namespace showing_watch
