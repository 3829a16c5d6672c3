#include "platform/views/textbox_view.h"

#include "platform/views/classic_look.h"
#include "platform/views/placement.h"
#include "platform/views/qt_style.h"

TextBoxView::TextBoxView(TextBox& control, QWidget* parent) : QLineEdit(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    // A box has a white ground with black text whatever the desktop's theme,
    // so an enabled box looks like a disabled one beside it, which shows its
    // text a readable grey.
    QPalette look = palette();
    look.setColor(QPalette::Base, classic::highlight);
    look.setColor(QPalette::Text, classic::darkShadow);
    look.setColor(QPalette::Disabled, QPalette::Text, classic::shadow);
    setPalette(look);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { control_.typed(text); });
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Font, Prop::Style});
}

void TextBoxView::refresh(Prop changed)
{
    switch (changed) {
    case Prop::Caption:
        if (text() != control_.text())
            setText(control_.text());
        break;
    case Prop::Font:
        setFont(toQFont(control_.font()));
        break;
    case Prop::Style:
        setFrame(control_.border());
        break;
    default:
        refreshPlacementAndEnabled(*this, control_, changed);
        break;
    }
}
