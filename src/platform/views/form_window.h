#pragma once

#include "platform/controls.h"
#include "platform/views/view_builder.h"

class QCloseEvent;
class QSize;
class QWidget;

// What every window view does with its form: it shows, hides, enables and
// focuses the window as the form says, opens it centred (over its owner, if
// it has one) the first time, and hands the close box to the form, which
// unloads itself, or not, as its rules say.
class FormWindow : public ControlView {
public:
    FormWindow(Form& form, QWidget& window);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    void refresh(Prop changed) override;
    // The widget showing one of the window's controls, or null.
    QWidget* view(const Control& control) const { return views_.value(&control); }

protected:
    // Builds the controls' widgets in the client area, then follows the form.
    void start(QWidget* client, const QString& programFolder);
    void closeBox(QCloseEvent* event);
    // The form's size, which is that of the window's client area, in pixels.
    QSize clientSize() const;
    // Enter clicks the window's default button, if it has one.
    bool clickDefaultButton() const;

    Form& form_;

private:
    void place();
    void reread() const;

    QWidget& window_;
    ViewMap views_;
    bool placed_ = false;
};
