#pragma once

#include <QString>
#include <QStringList>

// The modal boxes: a question with Yes and No, a question with buttons of
// its own, and a message with OK. Texts
// are shown as plain text. Beside them, a document shown in a window of its
// own, for when the desktop cannot open it.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // The index of the button pressed among `choices`, the first the
    // default; Escape or the close box answers `cancel`.
    virtual int choose(const QString& title, const QString& text, const QStringList& choices, int cancel) = 0;
    // A message may carry what a screen reader says of it, where its text is
    // laid out for the eye (rule lines, arrows); the box shows its text.
    virtual void inform(const QString& title, const QString& text, const QString& spoken) = 0;
    void inform(const QString& title, const QString& text) { inform(title, text, QString()); }
    // A message of lines that may hold names: each stays one line, shortened
    // at its end where it is too long for a box. Without boxes of their own,
    // the lines are the message's, broken as the game breaks them.
    virtual void informLines(const QString& title, const QStringList& lines, const QString& spoken)
    {
        inform(title, lines.join(u'\r'), spoken);
    }
    // Shows the HTML document read only, without waiting: the game goes on.
    virtual void showDocument(const QString& path) = 0;
};
