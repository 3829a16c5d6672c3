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
        return Qt::Window;
    case WindowStyle::fixedDialog:
        return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    }
    return Qt::Window;
}

} // namespace

FormView::FormView(Form& form, WindowStyle style, const ViewKit& kit)
    : QWidget(nullptr, flags(style)), FormWindow(form, *this)
{
    // Qt asks each installed factory in turn; ours goes in once.
    static const bool readable = (QAccessible::installFactory(windowAccessible), true);
    (void)readable;
    setWindowTitle(form.caption());
    if (style != WindowStyle::splash)
        setWindowIcon(kit.icon);
    if (style == WindowStyle::sizable)
        resize(clientSize());
    else
        setFixedSize(clientSize());
    start(*this, kit);
}

// Keys no control took; Enter is the default button's.
void FormView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !clickDefaultButton())
        QWidget::keyPressEvent(event);
}
