#pragma once

#include <QString>

// The modal boxes: a question with Yes and No, and a message with OK. Texts
// are shown as plain text.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
};
