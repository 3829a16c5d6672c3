#include "platform/views/textbox_view.h"

#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

TextBoxView::TextBoxView(TextBox& control, QWidget* parent) : QLineEdit(parent), control_(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { control_.typed(text); });
    for (Prop p : {Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption})
        refresh(p);
    control_.attach(this);
}

void TextBoxView::refresh(Prop changed)
{
    if (changed != Prop::Caption) {
        refreshPlacementAndEnabled(*this, control_, changed);
        return;
    }
    // The window sets the font and border with the text when it loads.
    setFont(toQFont(control_.font));
    setFrame(control_.border);
    if (text() != control_.text())
        setText(control_.text());
}
