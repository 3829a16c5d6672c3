#include "game.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace {

QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The instructions as a reader sees them, the manual page's source and
// what --help prints.
QString instructions()
{
    QTextDocument page;
    page.setHtml(read(QStringLiteral(QUINTROLL_BIN_DIR "/Read_Me.htm")));
    return page.toPlainText();
}

QString manualPage()
{
    return read(QStringLiteral(QUINTROLL_SOURCE_DIR "/packaging/quintroll.6"));
}

QString helpText()
{
    QProcess program;
    program.start(qEnvironmentVariable("QUINTROLL_PROGRAM"), {QStringLiteral("--help")});
    program.waitForFinished();
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

// A new player finds every menu command and every one of its keys, as the
// menus hold them, in each document the game comes with.
class TestDocuments : public QObject {
    Q_OBJECT

private slots:
    void everyCommandAndKeyIsDocumented_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("instructions") << instructions();
        QTest::newRow("manual page") << manualPage();
        QTest::newRow("--help") << helpText();
    }
    void everyCommandAndKeyIsDocumented()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        Game g;
        for (const Menu* menu : g.window.menus()) {
            QVERIFY2(text.contains(QString(menu->caption()).remove(u'&')), qPrintable(menu->caption()));
            for (const Control* child : menu->children()) {
                const auto* item = dynamic_cast<const MenuItem*>(child);
                if (!item || item->isSeparator())
                    continue;
                QVERIFY2(text.contains(item->caption()), qPrintable(item->caption()));
                const QStringList keys = QStringList{item->shortcut()} + item->alsoKeys();
                for (const QString& key : keys)
                    QVERIFY2(key.isEmpty() || text.contains(key), qPrintable(item->caption() + u' ' + key));
            }
        }
    }

    // The contents list's links each lead to a section.
    void contentsLinksLeadToSections()
    {
        const QString page = read(QStringLiteral(QUINTROLL_BIN_DIR "/Read_Me.htm"));
        static const QRegularExpression link(QStringLiteral("href=\"#([a-z-]+)\""));
        int links = 0;
        for (const QRegularExpressionMatch& m : link.globalMatch(page)) {
            QVERIFY2(page.contains(QStringLiteral("id=\"%1\"").arg(m.captured(1))), qPrintable(m.captured(1)));
            ++links;
        }
        QVERIFY(links >= 12);
    }
};

QTEST_MAIN(TestDocuments)
#include "test_documents.moc"
