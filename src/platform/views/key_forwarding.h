#pragma once

#include "platform/controls.h"

#include <QObject>

class QWidget;

// Hands the keys a form plays by (digits, Space, Up, Down, Enter) to its
// KeyDown, from the window and from whichever of its widgets has the focus,
// so that no focused widget takes one of them on its own (a focused push
// button would click on Space even under a panel that covers it). Other
// keys, and keys held with Ctrl or Alt, go on as usual, to the menus'
// shortcuts among others.
class KeyForwarding : public QObject {
public:
    KeyForwarding(const Form& form, QWidget& window);

    // The key code of KeyDown for a Qt key, or 0 for a key not handed on.
    static int keyCode(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Form& form_;
};
