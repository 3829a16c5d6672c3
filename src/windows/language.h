#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The language the game speaks: the first of the desktop's languages that
// is English or has the game's texts beside the program; English for any
// other. English is the game's own text, so it loads nothing.
namespace language {

// The shipped language chosen for the desktop's languages in order of
// preference (as QLocale::uiLanguages gives them, "de-AT" or "pt_BR");
// empty for English. `shipped` says whether a language, as "pt_BR", has
// its texts; it is asked only of the desktop's languages, in their order.
QString chosen(const QStringList& uiLanguages, const std::function<bool(const QString&)>& shipped);

// Chooses the language for the desktop's languages from the texts in the
// program's translations folder and installs its texts, Qt's own in the
// language (its Yes, No, OK and Cancel) and its numbers; English numbers
// as the game writes them otherwise. Returns the language chosen.
QString install(const QStringList& uiLanguages, const QString& programFolder);

// The language installed last; empty for English.
QString current();

// A document beside the program ("Read_Me.htm") in the current language,
// "Read_Me.de.htm", where there is one; the English one otherwise.
QString document(const QString& programFolder, const QString& englishName);

// The folder beside the program holding a language's texts and pictures.
QString folder(const QString& programFolder, const QString& language = {});

} // namespace language
