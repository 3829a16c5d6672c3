#include "platform/views/form_window.h"

#include "platform/views/notice_view.h"
#include "platform/views/qt_style.h"
#include "platform/views/twips.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QHash>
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
    FocusWatch(QWidget& view, Control& control) : QObject(&view), control_(control) { view.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            control_.focusTaken();
        return QObject::eventFilter(watched, event);
    }

private:
    Control& control_;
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
    followTabOrder();
    for (NoticeView*& notice : notices_)
        notice = new NoticeView(client_);
    refreshAll({Prop::Colors, Prop::Enabled, Prop::Visible});
}

// A control of the tab order that takes no focus of its own (a label) takes
// it from the keyboard only, so a click focuses nothing it did not before.
void FormWindow::followTabOrder()
{
    QWidget* previous = nullptr;
    for (Control* control : control_.tabOrder()) {
        QWidget* view = views_.value(control);
        if (view->focusPolicy() == Qt::NoFocus)
            view->setFocusPolicy(Qt::TabFocus);
        new FocusWatch(*view, *control);
        if (previous)
            QWidget::setTabOrder(previous, view);
        previous = view;
    }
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
    if (owner && owner->windowHandle()) {
        window_.winId();
        window_.windowHandle()->setTransientParent(owner->windowHandle());
    }
}

bool FormWindow::inTabOrder(const QWidget& view) const
{
    const std::vector<Control*>& order = control_.tabOrder();
    return std::any_of(order.begin(), order.end(), [&](const Control* c) { return views_.value(c) == &view; });
}

bool FormWindow::clickDefaultButton() const
{
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        const auto* button = dynamic_cast<const Button*>(it.key());
        if (button && button->isDefault()) {
            static_cast<QPushButton*>(it.value())->click();
            return true;
        }
    }
    return false;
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
