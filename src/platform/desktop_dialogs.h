#pragma once

#include "platform/dialogs.h"

#include <memory>

class QTextBrowser;

// The modal boxes as message boxes over the active window; a document in a
// plain viewer window, which stays until the user closes it.
class DesktopDialogs : public Dialogs {
public:
    DesktopDialogs();
    ~DesktopDialogs() override;

    using Dialogs::inform;
    bool askYesNo(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text, const QString& spoken) override;
    void showDocument(const QString& path) override;

private:
    std::unique_ptr<QTextBrowser> viewer_;
};
