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
// time, and hands the close box to the form, which unloads itself, or not,
// as its rules say. The Tab key visits the form's tab order, and what the
// form announces reaches a screen reader.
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
    // Enter clicks the window's default button, if it has one.
    bool clickDefaultButton() const;
    bool inTabOrder(const QWidget& view) const;

private:
    void place();
    void followTabOrder();

    QWidget& window_;
    QWidget* client_ = nullptr;
    ViewMap views_;
    // Announcements take turns among a few notices: a reader that falls
    // behind drops an appearance a later one on the same notice overtakes.
    std::array<NoticeView*, 4> notices_{};
    std::size_t nextNotice_ = 0;
    bool placed_ = false;
};
