#include "platform/desktop_shell.h"
#include "platform/document_viewer.h"
#include "platform/web_browser.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString page = QStringLiteral("/opt/quintroll/Read_Me.htm");
const QString site = QStringLiteral("https://example.org/");

QString systemDataDirs()
{
    const QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    return dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : dirs;
}

// A desktop of our own making: its xdg-mime names a handler for one type,
// its xdg-open records what it was asked and exits as told, and its
// applications folder holds the handler's desktop entry.
class FakeDesktop {
public:
    FakeDesktop()
        : path_(qgetenv("PATH"))
        , dataHome_(qgetenv("XDG_DATA_HOME"))
        , dataDirs_(qgetenv("XDG_DATA_DIRS"))
    {
        QDir(dir_.path()).mkpath(QStringLiteral("bin"));
        QDir(dir_.path()).mkpath(QStringLiteral("data/applications"));
        qputenv("PATH", (dir_.path() + "/bin").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toLocal8Bit());
        // The system's folders stay behind ours, for the types of files.
        qputenv("XDG_DATA_DIRS", (dir_.path() + "/data:" + systemDataDirs()).toLocal8Bit());
    }
    ~FakeDesktop()
    {
        qputenv("PATH", path_);
        qputenv("XDG_DATA_HOME", dataHome_);
        qputenv("XDG_DATA_DIRS", dataDirs_);
    }

    void handler(const QString& type, const QString& entry)
    {
        program(QStringLiteral("xdg-mime"),
                QStringLiteral("[ \"$3\" = \"%1\" ] && echo handler.desktop\nexit 0\n").arg(type));
        write(dir_.path() + "/data/applications/handler.desktop", "[Desktop Entry]\nType=Application\n" + entry);
    }
    void opener(int exitCode)
    {
        program(QStringLiteral("xdg-open"),
                QStringLiteral("printf %s \"$1\" >'%1'\nexit %2\n").arg(asked(), QString::number(exitCode)));
    }
    // A program that writes its arguments, one a line, where asked() reads.
    void recorder(const QString& name)
    {
        program(name, QStringLiteral("printf '%s\\n' \"$@\" >'%1'\n").arg(asked()));
    }
    QString asked() const { return dir_.path() + "/asked"; }
    QString opened() const
    {
        QFile file(asked());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    void program(const QString& name, const QString& body)
    {
        const QString path = dir_.path() + "/bin/" + name;
        write(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir_;
    QByteArray path_, dataHome_, dataDirs_;
};

const QString browser = QStringLiteral("Name=Browser\nExec=browser %u\nCategories=Network;WebBrowser;\n");
const QString editor = QStringLiteral("Name=Editor\nExec=editor "
                                      "%F\nCategories=Utility;TextEditor;\nMimeType=text/html;text/plain;\n");

} // namespace

class TestOpener : public QObject {
    Q_OBJECT

private slots:
    // The desktop's opener only where it would hand the page to a web
    // browser; otherwise the caller hears that it failed and shows the page
    // itself.
    void openerOnlyForABrowser_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("type"); // the type the desktop names a handler for, or none
        QTest::addColumn<QString>("entry"); // that handler's desktop entry
        QTest::addColumn<int>("openerExit"); // -1: no opener at all
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("failed");
        QTest::newRow("a browser opens pages") << page << "text/html" << browser << 0 << true << false;
        QTest::newRow("a text editor opens pages") << page << "text/html" << editor << 0 << false << true;
        QTest::newRow("nothing opens pages") << page << QString() << QString() << 0 << false << true;
        QTest::newRow("a browser only for web addresses")
            << page << "x-scheme-handler/https" << browser << 0 << false << true;
        QTest::newRow("the opener fails") << page << "text/html" << browser << 3 << true << true;
        QTest::newRow("no opener") << page << "text/html" << browser << -1 << false << true;
        QTest::newRow("a web address, a browser for it")
            << site << "x-scheme-handler/https" << browser << 0 << true << false;
        QTest::newRow("a web address, nothing for it") << site << "text/html" << browser << 0 << false << true;
    }
    void openerOnlyForABrowser()
    {
        QFETCH(QString, target);
        QFETCH(QString, type);
        QFETCH(QString, entry);
        QFETCH(int, openerExit);
        QFETCH(bool, opened);
        QFETCH(bool, failed);
        FakeDesktop desktop;
        desktop.handler(type, entry);
        if (openerExit >= 0)
            desktop.opener(openerExit);
        bool heard = false;
        {
            DesktopShell shell;
            shell.open(target, [&heard] { heard = true; });
            if (failed)
                QTRY_VERIFY(heard);
            if (opened)
                QTRY_COMPARE(desktop.opened(), target);
            // Long enough for a successful opener's end to be seen.
            QTest::qWait(200);
        }
        QCOMPARE(heard, failed);
        QCOMPARE(!desktop.opened().isEmpty(), opened);
    }

    // A desktop entry's Exec line as the program and its arguments.
    void browserCommandLine_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command");
        QTest::newRow("address code") << "firefox-esr %u" << QStringList {"firefox-esr", page};
        QTest::newRow("no code") << "/usr/bin/browser --new-window"
                                 << QStringList {"/usr/bin/browser", "--new-window", page};
        QTest::newRow("other codes dropped") << "browser %i --class %c %U" << QStringList {"browser", "--class", page};
        QTest::newRow("quoted word") << "\"/opt/My Browser/run\" --title \"a \\\"b\\\" %u\" %f"
                                     << QStringList {"/opt/My Browser/run", "--title", "a \"b\" %u", page};
        QTest::newRow("percent and escapes")
            << "run --zoom=100%% --page=%u" << QStringList {"run", "--zoom=100%", "--page=" + page};
    }
    void browserCommandLine()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        QCOMPARE(web_browser::command(exec, page), command);
    }

    // The game's own viewer offers the browser the desktop has for web
    // addresses, though none is named for its pages, and starts it on the
    // page; with no browser it offers none.
    void viewerOffersTheBrowser_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a browser for web addresses") << "x-scheme-handler/http" << true;
        QTest::newRow("no browser") << QString() << false;
    }
    void viewerOffersTheBrowser()
    {
        QFETCH(QString, type);
        QFETCH(bool, offered);
        FakeDesktop desktop;
        desktop.handler(type, browser);
        desktop.recorder(QStringLiteral("browser"));
        QTemporaryDir pages;
        const QString document = pages.path() + "/page.htm";
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>Page</title></head><body><p id=\"end\">Page</p></body></html>");
        file.close();
        QStringList links;
        DocumentViewer viewer([&links](const QString& address) { links << address; });
        viewer.show(document, nullptr);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Page"));
        QCOMPARE(viewer.inBrowser().isVisible(), offered);
        if (offered) {
            viewer.inBrowser().click();
            QTRY_COMPARE(desktop.opened(), QUrl::fromLocalFile(document).toString() + u'\n');
        }
        emit viewer.text().anchorClicked(QUrl(site));
        QCOMPARE(links, QStringList{site});
    }
};

QTEST_MAIN(TestOpener)
#include "test_opener.moc"
