#pragma once

#include "platform/dialogs.h"

#include <memory>

class DocumentViewer;
class Shell;

// The modal boxes as message boxes over the active window; a document in a
// viewer window of its own, which stays until the user closes it and hands
// the document's web links to the shell.
class DesktopDialogs : public Dialogs {
public:
    explicit DesktopDialogs(Shell& shell);
    ~DesktopDialogs() override;

    using Dialogs::inform;
    bool askYesNo(const QString& title, const QString& text) override;
    int choose(const QString& title, const QString& text, const QStringList& choices, int cancel) override;
    void inform(const QString& title, const QString& text, const QString& spoken) override;
    void informLines(const QString& title, const QStringList& lines, const QString& spoken) override;
    void showDocument(const QString& path) override;

private:
    Shell& shell_;
    std::unique_ptr<DocumentViewer> viewer_;
};
