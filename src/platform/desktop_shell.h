#pragma once

#include "platform/shell.h"

#include <QObject>

// Documents and addresses go to the desktop's opener, xdg-open, whose exit
// status tells whether they opened; only where the desktop hands them to a
// web browser, as a text editor would show a page's markup.
class DesktopShell : public Shell {
public:
    ~DesktopShell() override;

    void open(const QString& documentOrAddress, Failed failed) override;
    QString findProgram(const QString& name) override;
    bool exists(const QString& path) override;
    bool start(const QString& program) override;

private:
    QObject openers_; // the xdg-open processes still running
};
