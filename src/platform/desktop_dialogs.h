#pragma once

#include "platform/dialogs.h"

// The modal boxes as message boxes over the active window.
class DesktopDialogs : public Dialogs {
public:
    bool askYesNo(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
};
