#include "platform/desktop_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

void DesktopShell::open(const QString& documentOrAddress)
{
    const QUrl address(documentOrAddress);
    QDesktopServices::openUrl(address.isRelative() ? QUrl::fromLocalFile(documentOrAddress) : address);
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
