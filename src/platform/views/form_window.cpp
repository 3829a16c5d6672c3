#include "platform/views/form_window.h"

#include "platform/views/twips.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The window of each form with a view, so a window can open over its owner.
QHash<const Form*, QWidget*>& windows()
{
    static QHash<const Form*, QWidget*> all;
    return all;
}

} // namespace

FormWindow::FormWindow(Form& form, QWidget& window) : form_(form), window_(window)
{
    windows().insert(&form_, &window_);
}

FormWindow::~FormWindow()
{
    form_.attach(nullptr);
    windows().remove(&form_);
}

void FormWindow::start(QWidget* client, const QString& programFolder)
{
    buildViews(form_, client, programFolder, views_);
    window_.setEnabled(form_.enabled());
    form_.attach(this);
    refresh(Prop::Visible);
}

void FormWindow::refresh(Prop changed)
{
    switch (changed) {
    case Prop::Visible:
        if (!form_.visible()) {
            window_.hide();
            break;
        }
        if (!placed_)
            place();
        reread();
        window_.show();
        break;
    case Prop::Enabled:
        window_.setEnabled(form_.enabled());
        break;
    case Prop::Focus:
        window_.raise();
        window_.activateWindow();
        break;
    default:
        break;
    }
}

void FormWindow::place()
{
    placed_ = true;
    const QWidget* owner = form_.owner ? windows().value(form_.owner) : nullptr;
    QRect frame(QPoint(), window_.size());
    frame.moveCenter(owner ? owner->frameGeometry().center() : window_.screen()->availableGeometry().center());
    window_.move(frame.topLeft());
    if (owner && owner->windowHandle()) {
        window_.winId();
        window_.windowHandle()->setTransientParent(owner->windowHandle());
    }
}

// A window sets its controls' design (fonts, a frame's caption, the default
// button) as it loads, without telling their views: they read it again
// whenever the window shows.
void FormWindow::reread() const
{
    for (QWidget* widget : views_) {
        if (auto* view = dynamic_cast<ControlView*>(widget)) {
            view->refresh(Prop::Caption);
            view->refresh(Prop::Colors);
        }
    }
}

bool FormWindow::clickDefaultButton() const
{
    for (auto it = views_.begin(); it != views_.end(); ++it) {
        const auto* button = dynamic_cast<const Button*>(it.key());
        if (button && button->isDefault) {
            static_cast<QPushButton*>(it.value())->click();
            return true;
        }
    }
    return false;
}

QSize FormWindow::clientSize() const
{
    return {twipsToPixels(form_.width()), twipsToPixels(form_.height())};
}

void FormWindow::closeBox(QCloseEvent* event)
{
    event->ignore();
    form_.closeBox();
}
