#include "platform/controls.h"

Control::Control(double left, double top, double width, double height)
    : left_(left), top_(top), width_(width), height_(height)
{
}

void Control::setLeft(double twips)
{
    left_ = twips;
    changed(Prop::Geometry);
}

void Control::setTop(double twips)
{
    top_ = twips;
    changed(Prop::Geometry);
}

void Control::move(double left, double top)
{
    left_ = left;
    top_ = top;
    changed(Prop::Geometry);
}

void Control::setSize(double width, double height)
{
    width_ = width;
    height_ = height;
    changed(Prop::Geometry);
}

void Control::setVisible(bool on)
{
    visible_ = on;
    changed(Prop::Visible);
}

void Control::setEnabled(bool on)
{
    enabled_ = on;
    changed(Prop::Enabled);
}

void Container::hold(std::initializer_list<Control*> frontToBack)
{
    for (Control* child : frontToBack) {
        child->parent_ = this;
        children_.push_back(child);
    }
}

void Label::setCaption(const QString& text)
{
    caption_ = text;
    changed(Prop::Caption);
}

void Label::setBackColor(Color c)
{
    back_ = c;
    changed(Prop::Colors);
}

void Label::setForeColor(Color c)
{
    fore_ = c;
    changed(Prop::Colors);
}

void Label::setTransparent(bool on)
{
    transparent_ = on;
    changed(Prop::Colors);
}

void Button::setCaption(const QString& text)
{
    caption_ = text;
    changed(Prop::Caption);
}

void Button::setBackColor(Color c)
{
    back_ = c;
    changed(Prop::Colors);
}

void OptionButton::setCaption(const QString& text)
{
    caption_ = text;
    changed(Prop::Caption);
}

void OptionButton::setValue(bool selected)
{
    value_ = selected;
    changed(Prop::Value);
    if (!selected || !parent())
        return;
    for (Control* sibling : parent()->children()) {
        auto* option = dynamic_cast<OptionButton*>(sibling);
        if (option && option != this && option->value_) {
            option->value_ = false;
            option->changed(Prop::Value);
        }
    }
}

void OptionButton::press()
{
    setValue(true);
    if (onClick)
        onClick();
}

void TextBox::setText(const QString& text)
{
    text_ = text;
    changed(Prop::Caption);
}

void Picture::setPicture(const QString& name)
{
    picture_ = name;
    changed(Prop::Picture);
}

void Picture::setBackColor(Color c)
{
    back_ = c;
    changed(Prop::Colors);
}

void AnimatedPicture::setPictureFile(const QString& file)
{
    file_ = file;
    changed(Prop::Picture);
}

Form::Form(const QString& caption, double clientWidth, double clientHeight)
    : Container(0, 0, clientWidth, clientHeight), caption_(caption)
{
    setVisible(false);
}

void Form::show()
{
    if (!loaded_) {
        loaded_ = true;
        loading();
    }
    setVisible(true);
}

bool Form::unload()
{
    if (!loaded_)
        return true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0)
        return false;
    loaded_ = false;
    setVisible(false);
    return true;
}
