#include "platform/desktop_shell.h"

#include "platform/web_browser.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr char opener[] = "xdg-open";

// The type whose handler opens it: a web address's scheme, a file's content.
QString handledType(const QString& documentOrAddress)
{
    const QUrl address(documentOrAddress);
    if (!address.isRelative() && !address.isLocalFile())
        return QStringLiteral("x-scheme-handler/") + address.scheme();
    return QMimeDatabase().mimeTypeForFile(documentOrAddress).name();
}

} // namespace

// An opener still running waits on the browser it started; ending it leaves
// the browser open.
DesktopShell::~DesktopShell()
{
    for (QProcess* process : openers_.findChildren<QProcess*>()) {
        process->disconnect();
        process->kill();
        process->waitForFinished();
    }
}

void DesktopShell::open(const QString& documentOrAddress, Failed failed)
{
    const QString program = findProgram(QString::fromLatin1(opener));
    if (program.isEmpty() || web_browser::handler(handledType(documentOrAddress)).isEmpty()) {
        failed();
        return;
    }
    auto* process = new QProcess(&openers_);
    process->setProgram(program);
    process->setArguments({documentOrAddress});
    // The browser it starts may outlive the game: it reads and writes
    // nothing of ours.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        failed();
    });
    process->start();
}

QString DesktopShell::findProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

bool DesktopShell::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool DesktopShell::start(const QString& program)
{
    return QProcess::startDetached(program, {});
}
