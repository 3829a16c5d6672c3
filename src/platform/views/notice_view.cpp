#include "platform/views/notice_view.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* noticeAccessible(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<NoticeView*>(object))
        return new QAccessibleWidget(view, QAccessible::Notification);
    if (auto* bar = dynamic_cast<NoticeBar*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    return nullptr;
}

// Qt asks each installed factory in turn; ours goes in once.
void installNoticeFactory()
{
    static const bool readable = (QAccessible::installFactory(noticeAccessible), true);
    (void)readable;
}

} // namespace

NoticeBar::NoticeBar(QWidget* parent) : QWidget(parent)
{
    installNoticeFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

NoticeView::NoticeView(QWidget* parent) : QWidget(parent)
{
    installNoticeFactory();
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
