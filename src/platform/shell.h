#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Hands documents, addresses and programs to the desktop.
class Shell {
public:
    // Called once if the desktop could not open what it was given: at once
    // when it has no web browser to open it with, later when that fails.
    using Failed = std::function<void()>;

    virtual ~Shell() = default;
    // Opens a local document or a web address with its associated program.
    virtual void open(const QString& documentOrAddress, Failed failed) = 0;
    // The full path of a program on the PATH, or empty.
    virtual QString findProgram(const QString& name) = 0;
    // Whether a file or folder of this path exists.
    virtual bool exists(const QString& path) = 0;
    // Starts a program directly, never through a shell; false if it did not start.
    virtual bool start(const QString& program) = 0;
};
