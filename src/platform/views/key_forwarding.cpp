/*
 * Filters the events of a window and its widgets and turns key presses into key codes for the
 * form's keyDown(). eventFilter() maps the key through keyCode(), and a 0 from there lets the
 * event go on to its widget.
 */
#include "platform/views/key_forwarding.h"

#include "platform/views/qt_style.h"

#include <QKeyEvent>
#include <QWidget>

KeyForwarding::KeyForwarding(const Form& form, QWidget& window) : QObject(&window), form_(form)
{
    // The widgets are collected once, so the window must hold them by now; one added later keeps
    // its keys.
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

int KeyForwarding::keyCode(int qtKey)
{
    // Qt numbers the digits in a row, so Key_7 gives digit0 + 7.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keycodes::digit0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Space:
        return keycodes::space;
    case Qt::Key_Up:
        return keycodes::up;
    case Qt::Key_Down:
        return keycodes::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keycodes::enter;
    default:
        return 0;
    }
}

bool KeyForwarding::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const int code = keyCode(key->key());
    const int shift = toShiftCode(key->modifiers());
    if (code == 0 || (shift & (keycodes::ctrlKey | keycodes::altKey)))
        return false;
    // A key held down acts once, as a click does.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        form_.keyDown(code, shift);
    // Releases and repeats are swallowed too, or a focused button would still see part of a Space
    // press.
    return true;
}
