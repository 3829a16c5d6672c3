#pragma once

#include <QWidget>

// What a window says to a screen reader: a notification that shows again at
// every announcement, which Orca speaks wherever the focus is. It draws
// nothing and takes no input, so a player who sees the window sees no change.
class NoticeView : public QWidget {
public:
    explicit NoticeView(QWidget* parent);

    void say(const QString& text);
};
