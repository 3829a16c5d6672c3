#include "windows/language.h"

#include <QCoreApplication>
#include <QDir>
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

// The languages beside the program whose texts are written: a language
// still being translated has an empty file and is passed over.
QStringList written(const QString& translations)
{
    const QString prefix = QStringLiteral("quintroll_");
    QStringList languages;
    for (const QString& file : QDir(translations).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        QTranslator texts;
        if (texts.load(file, translations) && !texts.isEmpty())
            languages << file.mid(prefix.size()).chopped(3);
    }
    return languages;
}

} // namespace

QString language::chosen(const QStringList& uiLanguages, const QStringList& shipped)
{
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& form : candidates(uiLanguage)) {
            if (form == QLatin1String("en") || form.startsWith(QLatin1String("en_")))
                return {};
            if (shipped.contains(form))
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
    current_ = chosen(uiLanguages, written(folder(programFolder)));
    if (current_.isEmpty() || !gameTexts().load(QStringLiteral("quintroll_") + current_, folder(programFolder))) {
        current_.clear();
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
