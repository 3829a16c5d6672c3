#pragma once

#include "platform/shell.h"

// Documents and addresses go to the desktop's own programs.
class DesktopShell : public Shell {
public:
    void open(const QString& documentOrAddress) override;
    QString findProgram(const QString& name) override;
    bool exists(const QString& path) override;
    bool start(const QString& program) override;
};
