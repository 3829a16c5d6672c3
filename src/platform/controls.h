#pragma once

#include "platform/colors.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

// Controls are plain objects: a property set is stored exactly and passed on
// to the control's view, if one is attached; a read returns what was stored.
// The game, its tests and the headless runner play without any view.

enum class Prop { Geometry, Visible, Enabled, Caption, Colors, Picture, Value, Focus };

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void refresh(Prop changed) = 0;
};

struct Font {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Align { Left, Right, Center };

class Container;

class Control {
public:
    Control(double left, double top, double width, double height);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void move(double left, double top);
    void setSize(double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    void attach(ControlView* view) { view_ = view; }
    Container* parent() const { return parent_; }

protected:
    void changed(Prop p) const
    {
        if (view_)
            view_->refresh(p);
    }

private:
    friend class Container;
    double left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
    ControlView* view_ = nullptr;
    Container* parent_ = nullptr;
};

// A control that holds others. Children are listed front to back: a child
// earlier in the list covers a later one where they overlap.
class Container : public Control {
public:
    using Control::Control;
    void hold(std::initializer_list<Control*> frontToBack);
    const std::vector<Control*>& children() const { return children_; }

private:
    std::vector<Control*> children_;
};

class Label : public Control {
public:
    using Control::Control;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    Color backColor() const { return back_; }
    void setBackColor(Color c);
    Color foreColor() const { return fore_; }
    void setForeColor(Color c);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    Font font;
    Align align = Align::Left;
    bool border = false;
    bool handCursor = false;
    std::function<void()> onClick;

private:
    QString caption_;
    Color back_ = colors::white;
    Color fore_ = colors::black;
    bool transparent_ = false;
};

class Button : public Control {
public:
    using Control::Control;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    Color backColor() const { return back_; }
    void setBackColor(Color c);

    Font font;
    bool isDefault = false;
    std::function<void()> onClick;

private:
    QString caption_;
    Color back_ = colors::lightGrey;
};

// Option buttons that share a container are exclusive: selecting one clears
// the others.
class OptionButton : public Control {
public:
    using Control::Control;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    bool value() const { return value_; }
    void setValue(bool selected);
    // What a click does: select this option, then raise Click.
    void press();

    Font font;
    Color backColor = colors::lightGrey;
    std::function<void()> onClick;

private:
    QString caption_;
    bool value_ = false;
};

class TextBox : public Control {
public:
    using Control::Control;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // An edit typed by the user; the view has shown it already.
    void typed(const QString& text) { text_ = text; }

    Font font;
    bool border = true;

private:
    QString text_;
};

// A picture box or an image: a window picture drawn by name, a back colour,
// and the presses on it in twips within the control.
class Picture : public Container {
public:
    using Container::Container;

    const QString& picture() const { return picture_; }
    void setPicture(const QString& name);
    Color backColor() const { return back_; }
    void setBackColor(Color c);

    std::function<void(int button, int shift, double x, double y)> onMouseDown;

private:
    QString picture_;
    Color back_ = colors::black;
};

class Frame : public Container {
public:
    using Container::Container;
    QString caption;
    Font font;
    Color backColor = colors::lightGrey;
};

class Shape : public Control {
public:
    using Control::Control;
    Color fillColor = colors::black;
};

// A picture that plays an animated picture file ("gfx\1.gif"); the empty name
// shows nothing.
class AnimatedPicture : public Control {
public:
    using Control::Control;

    const QString& pictureFile() const { return file_; }
    void setPictureFile(const QString& file);

    std::function<void()> onGotFocus;

private:
    QString file_;
};

// A top-level window: its client area (width and height) holds the
// controls. Showing a window loads it first; unloading asks Form_Unload,
// which may cancel.
class Form : public Container {
public:
    Form(const QString& caption, double clientWidth, double clientHeight);

    const QString& caption() const { return caption_; }
    bool loaded() const { return loaded_; }
    void show();
    bool unload();
    void setFocus() const { changed(Prop::Focus); }
    // The close box, the system menu or Alt+F4.
    virtual void closeBox() { unload(); }

    Color backColor = colors::black;
    const Form* owner = nullptr; // the window it opens centred over

protected:
    virtual void loading() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

private:
    QString caption_;
    bool loaded_ = false;
};
