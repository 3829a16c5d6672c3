#include "platform/views/form_view.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// A window opened over the one that owns it is a dialog to a reader, the
// others are frames.
QAccessibleInterface* windowAccessible(const QString&, QObject* object)
{
    auto* view = dynamic_cast<FormView*>(object);
    if (!view)
        return nullptr;
    return new QAccessibleWidget(view, view->form().owner() ? QAccessible::Dialog : QAccessible::Window);
}

Qt::WindowFlags flags(WindowStyle style)
{
    switch (style) {
    case WindowStyle::splash:
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    case WindowStyle::sizable:
        return Qt::Dialog;
    case WindowStyle::fixedDialog:
        return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    }
    return Qt::Dialog;
}

} // namespace

FormView::FormView(Form& form, WindowStyle style, const ViewKit& kit)
    : QWidget(nullptr, flags(style)), FormWindow(form, *this)
{
    // Qt asks each installed factory in turn; ours goes in once.
    static const bool readable = (QAccessible::installFactory(windowAccessible), true);
    (void)readable;
    // A window over its owner keeps it from input while it is open; saying
    // so lets a window manager hold the two together.
    if (form.owner())
        setWindowModality(Qt::WindowModal);
    setWindowTitle(form.caption());
    if (style != WindowStyle::splash)
        setWindowIcon(kit.icon);
    if (style == WindowStyle::sizable)
        resize(clientSize());
    else
        setFixedSize(clientSize());
    start(*this, kit);
}

// Keys no control took: Enter and Escape go to the window's buttons.
void FormView::keyPressEvent(QKeyEvent* event)
{
    if (!clickButtonFor(event->key()))
        QWidget::keyPressEvent(event);
}
