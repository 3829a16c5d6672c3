#include "windows/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString current_;

// "de-AT" as "de_AT", then as Qt names its locale ("zh-Hans-CN" as
// "zh_CN"), then the language alone.
QStringList candidates(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList forms{name, QLocale(uiLanguage).name(), name.section(u'_', 0, 0)};
    forms.removeDuplicates();
    return forms;
}

// One translator for the game's texts and one for Qt's, loaded again when
// the language changes. They outlive any application object: --help makes
// one of its own before the game's.
QTranslator& gameTexts()
{
    static QTranslator texts;
    return texts;
}

QTranslator& qtTexts()
{
    static QTranslator texts;
    return texts;
}

// Loads a language's texts beside the program, as "pt_BR", if they are
// written: a language still being translated has an empty file and is
// passed over. Only that very file: Qt's own search would take "de" for "de_AT".
bool loadWritten(const QString& language, const QString& translations)
{
    const QString file = QStringLiteral("quintroll_") + language + QStringLiteral(".qm");
    return QFileInfo::exists(translations + u'/' + file) && gameTexts().load(file, translations)
           && !gameTexts().isEmpty();
}

} // namespace

QString language::chosen(const QStringList& uiLanguages, const std::function<bool(const QString&)>& shipped)
{
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& form : candidates(uiLanguage)) {
            if (form == QLatin1String("en") || form.startsWith(QLatin1String("en_")))
                return {};
            if (shipped(form))
                return form;
        }
    }
    return {};
}

QString language::folder(const QString& programFolder, const QString& language)
{
    const QString translations = programFolder + QStringLiteral("/translations");
    return language.isEmpty() ? translations : translations + u'/' + language;
}

QString language::install(const QStringList& uiLanguages, const QString& programFolder)
{
    QCoreApplication::removeTranslator(&gameTexts());
    QCoreApplication::removeTranslator(&qtTexts());
    const QString translations = folder(programFolder);
    current_ = chosen(uiLanguages, [&translations](const QString& language) { return loadWritten(language, translations); });
    if (current_.isEmpty()) {
        QLocale::setDefault(QLocale::c());
        return current_;
    }
    QCoreApplication::installTranslator(&gameTexts());
    if (qtTexts().load(QStringLiteral("qtbase_") + current_, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts());
    QLocale::setDefault(QLocale(current_));
    return current_;
}

QString language::current()
{
    return current_;
}

QString language::document(const QString& programFolder, const QString& englishName)
{
    const QString english = programFolder + u'/' + englishName;
    if (current_.isEmpty())
        return english;
    const QFileInfo info(english);
    const QString translated =
        info.path() + u'/' + info.completeBaseName() + u'.' + current_ + u'.' + info.suffix();
    return QFileInfo::exists(translated) ? translated : english;
}
