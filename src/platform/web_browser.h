#pragma once

#include <QString>
#include <QStringList>

// The desktop's web browser as its desktop entries name it. A desktop may
// hand HTML pages to a text editor; the game opens a page with the desktop
// only where the handler is a browser, so the player reads it rather than
// its markup.
namespace web_browser {

// The desktop entry (its file) of the program the desktop opens this type
// with ("text/html", "x-scheme-handler/https"), when that program is a web
// browser; else empty.
QString handler(const QString& type);

// The browser for a page, for the HTML type first, else for web addresses;
// empty when the desktop names none.
QString forPages();

// The program and arguments a desktop entry's Exec line starts for the
// target: quoting undone, the file or address codes replaced by the target,
// the other codes dropped; the target goes last where the line names none.
QStringList command(const QString& exec, const QString& target);

// Starts the entry's browser on the target, directly, never through a shell.
bool launch(const QString& entry, const QString& target);

} // namespace web_browser
