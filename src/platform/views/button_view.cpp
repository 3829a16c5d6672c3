#include "platform/views/button_view.h"

#include "platform/views/push_button_refresh.h"
#include "platform/views/qt_style.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ButtonView::ButtonView(Button& control, QWidget* parent) : QPushButton(parent), AttachedView(control)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (control_.enabled() && control_.onClick)
            control_.onClick();
    });
    refreshAll({Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Font, Prop::Colors});
}

void ButtonView::refresh(Prop changed)
{
    refreshPushButton(*this, control_, control_.caption(), control_.font(), control_.backColor(), changed);
}

// The style draws the bevel; the caption is drawn here so it can wrap.
void ButtonView::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(), isEnabled(),
                   text(), QPalette::ButtonText);
}
