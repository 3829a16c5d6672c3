#pragma once

#include "platform/views/form_window.h"

#include <QWidget>

// How a window is framed.
enum class WindowStyle {
    splash,      // no border, no caption, no taskbar entry
    sizable,     // a border that sizes; no maximize box, as the controls keep their places
    fixedDialog, // a border that does not size
};

// A top-level window showing a form: its client area is the form's size in
// pixels, in the form's back colour, with the form's caption and the program's
// icon.
class FormView : public QWidget, public FormWindow {
public:
    FormView(Form& form, WindowStyle style, const ViewKit& kit);

    const Form& form() const { return control_; }

protected:
    void closeEvent(QCloseEvent* event) override { closeBox(event); }
    void keyPressEvent(QKeyEvent* event) override;
};
