#include "platform/views/notice_view.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* noticeAccessible(const QString&, QObject* object)
{
    auto* view = dynamic_cast<NoticeView*>(object);
    return view ? new QAccessibleWidget(view, QAccessible::Notification) : nullptr;
}

} // namespace

NoticeView::NoticeView(QWidget* parent) : QWidget(parent)
{
    // Qt asks each installed factory in turn; ours goes in once.
    static const bool readable = (QAccessible::installFactory(noticeAccessible), true);
    (void)readable;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A point in the corner, drawn by no one: a reader hears of a hidden
    // widget only that it went away.
    setGeometry(0, 0, 1, 1);
    hide();
}

// A reader speaks a notification when it appears, so each announcement is a
// new appearance, its text already in place.
void NoticeView::say(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}
