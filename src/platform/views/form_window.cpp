#include "platform/views/form_window.h"

#include "platform/views/notice_view.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The window of each form with a view, so a window can open over its owner.
QHash<const Form*, QWidget*>& windows()
{
    static QHash<const Form*, QWidget*> all;
    return all;
}

// Tells a control that the keyboard gave its view the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget& view, const Control& control) : QObject(&view), control_(control)
    {
        view.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            control_.focusTaken();
        return QObject::eventFilter(watched, event);
    }

private:
    const Control& control_;
};

} // namespace

FormWindow::FormWindow(Form& form, QWidget& window) : AttachedView(form), window_(window)
{
    windows().insert(&control_, &window_);
}

FormWindow::~FormWindow()
{
    windows().remove(&control_);
}

void FormWindow::start(QWidget& client, const ViewKit& kit)
{
    client_ = &client;
    buildViews(control_, client_, kit, views_);
    orderTabs();
    auto* bar = new NoticeBar(client_);
    for (NoticeView*& notice : notices_)
        notice = new NoticeView(bar);
    refreshAll({Prop::Colors, Prop::Enabled, Prop::Visible});
}

void FormWindow::refresh(Prop changed)
{
    switch (changed) {
    case Prop::Visible:
        if (!control_.visible()) {
            window_.hide();
            break;
        }
        if (!placed_)
            place();
        window_.show();
        // With no window manager to stack it, a window shown again would stay
        // behind the window that opened it.
        window_.raise();
        window_.activateWindow();
        focusOnOpening();
        break;
    case Prop::Enabled:
        window_.setEnabled(control_.enabled());
        break;
    case Prop::Colors:
        if (client_)
            fillBackground(*client_, control_.backColor());
        break;
    case Prop::Focus:
        window_.raise();
        window_.activateWindow();
        break;
    case Prop::Announced:
        if (NoticeView* notice = notices_[nextNotice_]) {
            notice->say(control_.announcement());
            nextNotice_ = (nextNotice_ + 1) % notices_.size();
        }
        break;
    default:
        break;
    }
}

void FormWindow::place()
{
    placed_ = true;
    const QWidget* owner = control_.owner() ? windows().value(control_.owner()) : nullptr;
    QRect frame(QPoint(), window_.size());
    frame.moveCenter(owner ? owner->frameGeometry().center() : window_.screen()->availableGeometry().center());
    window_.move(frame.topLeft());
    // Owned, it stays in front of its owner, and a window manager may move
    // it along.
    if (owner && owner->windowHandle()) {
        window_.winId();
        window_.windowHandle()->setTransientParent(owner->windowHandle());
    }
}

bool FormWindow::inTabOrder(const QWidget& view) const
{
    const auto& order = control_.tabOrder();
    return std::any_of(order.begin(), order.end(), [&](const Control* c) { return views_.value(c) == &view; });
}

// A control of the order that takes no focus of its own (a label) takes it
// from the keyboard only, so a click focuses nothing it did not before; each
// tells its control when the focus comes.
void FormWindow::orderTabs()
{
    const auto& order = control_.tabOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        QWidget* shown = view(*order[i]);
        if (shown->focusPolicy() == Qt::NoFocus)
            shown->setFocusPolicy(Qt::TabFocus);
        new FocusWatch(*shown, *order[i]);
        if (i > 0)
            QWidget::setTabOrder(view(*order[i - 1]), shown);
    }
}

// A text there is selected, so that typing replaces it.
void FormWindow::focusOnOpening() const
{
    const Control* first = control_.openingFocus();
    if (!first)
        return;
    QWidget* shown = view(*first);
    shown->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(shown))
        edit->selectAll();
}

const Button* FormWindow::focusedButton() const
{
    const QWidget* focused = window_.focusWidget();
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        if (it.value() == focused)
            return dynamic_cast<const Button*>(it.key());
    }
    return nullptr;
}

bool FormWindow::clickButtonFor(int key) const
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape)
        return false;
    const Button* chosen = enter ? focusedButton() : nullptr;
    for (auto it = views_.begin(); !chosen && it != views_.end(); ++it) {
        const auto* button = dynamic_cast<const Button*>(it.key());
        if (button && (enter ? button->isDefault() : button->isCancel()))
            chosen = button;
    }
    if (!chosen)
        return false;
    static_cast<QPushButton*>(view(*chosen))->click();
    return true;
}

QSize FormWindow::clientSize() const
{
    return {twipsToPixels(control_.width()), twipsToPixels(control_.height())};
}

void FormWindow::closeBox(QCloseEvent* event)
{
    event->ignore();
    control_.closeBox();
}
