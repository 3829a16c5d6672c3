#pragma once

#include <QWidget>

// Where a window's notices sit: a status bar to a screen reader, so that
// Orca speaks each notice as its text alone, without "notification" before
// it, which would take longer to say than most of the game's news. It draws
// nothing and takes no input.
class NoticeBar : public QWidget {
public:
    explicit NoticeBar(QWidget* parent);
};

// What a window says to a screen reader: a notification that shows again at
// every announcement, which Orca speaks wherever the focus is. It draws
// nothing and takes no input, so a player who sees the window sees no change.
class NoticeView : public QWidget {
public:
    explicit NoticeView(QWidget* parent);

    void say(const QString& text);
};
