#pragma once

#include "platform/controls.h"
#include "platform/views/attached_view.h"
#include "platform/views/view_builder.h"

#include <array>

class NoticeView;
class QCloseEvent;
class QSize;
class QWidget;

// What every window view does with its form: it shows, hides, enables and
// focuses the window as the form says, fills its client area with the form's
// back colour, opens it centred (over its owner, if it has one) the first
// time, in front of its owner and with the focus where the form says, and
// hands the close box to the form, which unloads itself, or not, as its
// rules say. What the form announces reaches a screen reader.
class FormWindow : public AttachedView<Form> {
public:
    FormWindow(Form& form, QWidget& window);
    ~FormWindow() override;

    void refresh(Prop changed) override;
    // The widget showing one of the window's controls, or null.
    QWidget* view(const Control& control) const { return views_.value(&control); }

protected:
    // Builds the controls' widgets in the client area, then follows the form.
    void start(QWidget& client, const ViewKit& kit);
    void closeBox(QCloseEvent* event);
    // The form's size, which is that of the window's client area, in pixels.
    QSize clientSize() const;
    // Enter clicks the focused button, else the window's default one;
    // Escape its cancel button. False if no button took the key.
    bool clickButtonFor(int key) const;
    bool inTabOrder(const QWidget& view) const;
    // Places the window before it first shows: centred over its owner, in
    // front of it.
    virtual void place();

private:
    void orderTabs();
    void focusOnOpening() const;
    const Button* focusedButton() const;

    QWidget& window_;
    QWidget* client_ = nullptr;
    ViewMap views_;
    // Announcements take turns among a few notices: a reader that falls
    // behind drops an appearance a later one on the same notice overtakes.
    std::array<NoticeView*, 4> notices_{};
    std::size_t nextNotice_ = 0;
    bool placed_ = false;
};
