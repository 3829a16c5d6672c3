#pragma once

#include "platform/color.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

// Controls are plain objects: a property set is stored exactly and passed on
// to the control's view, if one is attached; a read returns what was stored.
// The game, its tests and the headless runner play without any view.

// What changed: Caption covers a menu command's shortcut, Value a selected
// option or a checked command, Style a label's alignment, border and cursor
// and a text box's border, Accessible what a screen reader reads, Announced
// what a window says to it.
enum class Prop { Geometry, Visible, Enabled, Caption, Colors, Font, Style, Picture, Value, Focus, Accessible, Announced };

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
    void setLeft(double twips) { set(left_, twips, Prop::Geometry); }
    void setTop(double twips) { set(top_, twips, Prop::Geometry); }
    void move(double left, double top);
    void setSize(double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool on) { set(visible_, on, Prop::Visible); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { set(enabled_, on, Prop::Enabled); }

    // What a screen reader reads of the control, plain text, its changing
    // part included ("Die 3: 5, held"): on the desktop's accessibility bus a
    // label has no other text, and a separate description would be read
    // twice. Empty leaves the reading to the view (a button reads its caption).
    const QString& accessibleName() const { return accessibleName_; }
    // Tells the view only of a real change, so a reader hears each change once.
    void setAccessibleName(const QString& name);
    // What the control is to a reader where its kind alone does not say:
    // a toggle button (a die), an item a reader presses as a click at its
    // middle presses there (a card row under the card's picture), a link,
    // or a group named for the controls it holds (a seat's box).
    enum class Role { ofKind, toggle, pressItem, link, group };
    Role accessibleRole() const { return role_; }
    void setAccessibleRole(Role role) { setAccessible(role_, role); }
    // A toggle's pressed state (a held die).
    bool accessiblePressed() const { return pressed_; }
    void setAccessiblePressed(bool on) { setAccessible(pressed_, on); }
    // Whether the game has a use for the control now, beyond its taking
    // input (a die while holds are allowed); a reader hears it unavailable.
    bool accessibleAvailable() const { return available_; }
    void setAccessibleAvailable(bool on) { setAccessible(available_, on); }

    // Takes the keyboard focus within its window; the window itself takes
    // it when the form is asked.
    void setFocus();
    // The keyboard moved the focus here (a Tab, or a reader's own move).
    void focusTaken() const;
    bool hasFocus() const;

    void attach(ControlView* view) { view_ = view; }
    Container* parent() const { return parent_; }

    // How it stands to the controls behind it, where it lies over them:
    // whether it takes the presses there, and whether it hides them.
    virtual bool takesPresses() const { return true; }
    virtual bool hidesBehind() const { return true; }

    // What it is, for the input gate and the tools that walk the controls
    // at every press: a virtual call, where a dynamic_cast compares the
    // types' names (controlAs below).
    enum class Kind { other, label, button, option, picture, animated, form };
    virtual Kind kind() const { return Kind::other; }
    // The container it is, or null.
    virtual const Container* asContainer() const { return nullptr; }

protected:
    void changed(Prop p) const
    {
        if (view_)
            view_->refresh(p);
    }
    // Stores a property and tells the view, the one way a setter works.
    template <class T>
    void set(T& property, const T& value, Prop p)
    {
        property = value;
        changed(p);
    }
    // A reader's property reaches the view only when it changes.
    template <class T>
    void setAccessible(T& property, const T& value)
    {
        if (property != value)
            set(property, value, Prop::Accessible);
    }

private:
    friend class Container;
    double left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
    QString accessibleName_;
    Role role_ = Role::ofKind;
    bool pressed_ = false;
    bool available_ = true;
    ControlView* view_ = nullptr;
    Container* parent_ = nullptr;
};

// The control as a T when it is one, else null, as a dynamic_cast answers
// for the kinds Control::Kind names.
template <class T>
T* controlAs(Control* c)
{
    return c && c->kind() == T::ownKind ? static_cast<T*>(c) : nullptr;
}

template <class T>
const T* controlAs(const Control* c)
{
    return c && c->kind() == T::ownKind ? static_cast<const T*>(c) : nullptr;
}

// A control that holds others. Children are listed front to back: a child
// earlier in the list covers a later one where they overlap.
class Container : public Control {
public:
    using Control::Control;
    const Container* asContainer() const override { return this; }
    void hold(std::initializer_list<Control*> frontToBack);
    const std::vector<Control*>& children() const { return children_; }

protected:
    // Makes this the parent of a control it does not list among its children.
    void adopt(Control& child) { child.parent_ = this; }

private:
    std::vector<Control*> children_;
};

class Label : public Control {
public:
    using Control::Control;
    static constexpr Kind ownKind = Kind::label;
    Kind kind() const override { return ownKind; }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text) { set(caption_, text, Prop::Caption); }
    Color backColor() const { return back_; }
    void setBackColor(Color c) { set(back_, c, Prop::Colors); }
    Color foreColor() const { return fore_; }
    void setForeColor(Color c) { set(fore_, c, Prop::Colors); }
    bool transparent() const { return transparent_; }
    void setTransparent(bool on) { set(transparent_, on, Prop::Colors); }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { set(font_, f, Prop::Font); }
    Align align() const { return align_; }
    void setAlign(Align a) { set(align_, a, Prop::Style); }
    bool border() const { return border_; }
    void setBorder(bool on) { set(border_, on, Prop::Style); }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { set(handCursor_, on, Prop::Style); }
    // A caption too long for the label keeps its tail whole from the last
    // place this mark stands, and the text before it gives way.
    const QString& keptTailMark() const { return keptTailMark_; }
    void setKeptTailMark(const QString& mark) { set(keptTailMark_, mark, Prop::Caption); }
    // A caption that holds a player's name keeps to one line and, too long
    // for the label, is shortened at its end, never cut at its start.
    bool holdsName() const { return holdsName_; }
    void setHoldsName(bool on) { set(holdsName_, on, Prop::Caption); }

    std::function<void()> onClick;

private:
    QString caption_;
    QString keptTailMark_;
    bool holdsName_ = false;
    Color back_ = default_colors::window;
    Color fore_ = default_colors::text;
    bool transparent_ = false;
    Font font_;
    Align align_ = Align::Left;
    bool border_ = false;
    bool handCursor_ = false;
};

class Button : public Control {
public:
    using Control::Control;
    static constexpr Kind ownKind = Kind::button;
    Kind kind() const override { return ownKind; }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text) { set(caption_, text, Prop::Caption); }
    Color backColor() const { return back_; }
    void setBackColor(Color c) { set(back_, c, Prop::Colors); }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { set(font_, f, Prop::Font); }
    // The window's default button takes Enter, unless another button has
    // the focus; its cancel button takes Escape.
    bool isDefault() const { return default_; }
    void setDefault(bool on) { set(default_, on, Prop::Style); }
    bool isCancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }

    std::function<void()> onClick;

private:
    QString caption_;
    Color back_ = default_colors::buttonFace;
    Font font_;
    bool default_ = false;
    bool cancel_ = false;
};

// Option buttons that share a container are exclusive: selecting one clears
// the others.
class OptionButton : public Control {
public:
    using Control::Control;
    static constexpr Kind ownKind = Kind::option;
    Kind kind() const override { return ownKind; }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text) { set(caption_, text, Prop::Caption); }
    bool value() const { return value_; }
    void setValue(bool selected);
    // What a click does: select this option, then raise Click.
    void press();
    Color backColor() const { return back_; }
    void setBackColor(Color c) { set(back_, c, Prop::Colors); }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { set(font_, f, Prop::Font); }

    std::function<void()> onClick;

private:
    QString caption_;
    bool value_ = false;
    Color back_ = default_colors::buttonFace;
    Font font_;
};

class TextBox : public Control {
public:
    using Control::Control;

    const QString& text() const { return text_; }
    void setText(const QString& text) { set(text_, text, Prop::Caption); }
    // An edit typed by the user; the view has shown it already.
    void typed(const QString& text) { text_ = text; }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { set(font_, f, Prop::Font); }
    bool border() const { return border_; }
    void setBorder(bool on) { set(border_, on, Prop::Style); }

private:
    QString text_;
    Font font_;
    bool border_ = true;
};

// A picture box or an image: a window picture drawn by name, a back colour,
// and the presses on it in twips within the control.
class Picture : public Container {
public:
    using Container::Container;
    static constexpr Kind ownKind = Kind::picture;
    Kind kind() const override { return ownKind; }

    const QString& picture() const { return picture_; }
    void setPicture(const QString& name) { set(picture_, name, Prop::Picture); }
    Color backColor() const { return back_; }
    void setBackColor(Color c) { set(back_, c, Prop::Colors); }
    // Its picture is clear where controls behind it show through (the card
    // over its value cells): it hides none of them, and still takes the
    // presses over them.
    void setSeeThrough(bool on) { seeThrough_ = on; }
    bool hidesBehind() const override { return !seeThrough_; }

    std::function<void(int button, int shift, double x, double y)> onMouseDown;

private:
    QString picture_;
    Color back_ = default_colors::unpainted;
    bool seeThrough_ = false;
};

class Frame : public Container {
public:
    using Container::Container;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text) { set(caption_, text, Prop::Caption); }
    const Font& font() const { return font_; }
    void setFont(const Font& f) { set(font_, f, Prop::Font); }
    Color backColor() const { return back_; }
    void setBackColor(Color c) { set(back_, c, Prop::Colors); }

private:
    QString caption_;
    Font font_;
    Color back_ = default_colors::buttonFace;
};

class Shape : public Control {
public:
    using Control::Control;

    Color fillColor() const { return fill_; }
    void setFillColor(Color c) { set(fill_, c, Prop::Colors); }

private:
    Color fill_ = default_colors::unpainted;
};

// A picture that plays an animated picture file, by the name the game gives it; the empty name
// shows nothing.
class AnimatedPicture : public Control {
public:
    using Control::Control;
    static constexpr Kind ownKind = Kind::animated;
    Kind kind() const override { return ownKind; }

    const QString& pictureFile() const { return file_; }
    void setPictureFile(const QString& file) { set(file_, file, Prop::Picture); }

    std::function<void()> onGotFocus;

private:
    QString file_;
};

// A menu command. Its shortcut is written as "F2" or "Ctrl+X"; the caption
// "-" makes it a separator line. It is chosen through the input gate.
class MenuItem : public Control {
public:
    explicit MenuItem(const QString& caption, const QString& shortcut = QString(), const QStringList& alsoKeys = {});

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text) { set(caption_, text, Prop::Caption); }
    const QString& shortcut() const { return shortcut_; }
    void setShortcut(const QString& keys) { set(shortcut_, keys, Prop::Caption); }
    // Further shortcuts that choose it; the menu shows the first only.
    const QStringList& alsoKeys() const { return alsoKeys_; }
    // A checkable command shows its check mark, ticked or not.
    bool checkable() const { return checkable_; }
    void setCheckable(bool on) { set(checkable_, on, Prop::Value); }
    bool checked() const { return checked_; }
    void setChecked(bool on) { set(checked_, on, Prop::Value); }
    bool isSeparator() const { return caption_ == QStringLiteral("-"); }
    // It lies in its menu, which opens over the window.
    bool hidesBehind() const override { return false; }

    std::function<void()> onClick;

private:
    QString caption_;
    QString shortcut_;
    QStringList alsoKeys_;
    bool checkable_ = false;
    bool checked_ = false;
};

// A menu of a window's menu bar: its caption ("&File") over its commands,
// listed top to bottom.
class Menu : public Container {
public:
    explicit Menu(const QString& caption) : Container(0, 0, 0, 0), caption_(caption) {}
    const QString& caption() const { return caption_; }

private:
    QString caption_;
};

// Key codes and shift states of a window's KeyDown, as the window system
// numbers them: the digit keys count up from digit0.
namespace keycodes {
inline constexpr int enter = 13, space = 32, up = 38, down = 40, digit0 = 48;
inline constexpr int shiftKey = 1, ctrlKey = 2, altKey = 4;
} // namespace keycodes

// A top-level window: its client area (width and height) holds the
// controls, its menu bar the menus. Showing a window loads it first;
// unloading asks Form_Unload, which may cancel; Unloaded follows an unload
// that went ahead.
class Form : public Container {
public:
    Form(const QString& caption, double clientWidth, double clientHeight);
    static constexpr Kind ownKind = Kind::form;
    Kind kind() const override { return ownKind; }

    const QString& caption() const { return caption_; }
    bool loaded() const { return loaded_; }
    void show();
    bool unload();
    // The close box, the system menu or Alt+F4.
    virtual void closeBox() { unload(); }

    Color backColor() const { return back_; }
    void setBackColor(Color c) { set(back_, c, Prop::Colors); }
    // The window it opens centred over, if any.
    const Form* owner() const { return owner_; }
    void setOwner(const Form& owner) { owner_ = &owner; }
    // The order Tab moves the focus in, and where the focus is when the
    // window opens; by default, the order the toolkit gives. A control of
    // the order that takes no focus of its own (a label) takes it from the
    // keyboard, never from a click.
    const std::vector<const Control*>& tabOrder() const { return tabOrder_; }
    void setTabOrder(std::initializer_list<const Control*> order) { tabOrder_ = order; }
    const Control* openingFocus() const { return openingFocus_; }
    void setOpeningFocus(const Control& control) { openingFocus_ = &control; }
    const std::vector<Menu*>& menus() const { return menus_; }
    void holdMenus(std::initializer_list<Menu*> leftToRight);
    // The control holding the window's focus, if the game knows of one.
    const Control* focused() const { return focused_; }
    // Says the text to a screen reader at once, wherever the focus is; the
    // window shows nothing of it.
    void announce(const QString& text);
    const QString& announcement() const { return announcement_; }
    // The user sized the window's client area; Resize follows.
    void resized(double clientWidth, double clientHeight);

    std::function<void()> onResize;
    // A key of the play area, raised by the input gate while the window is
    // shown and enabled, as a disabled window takes no keys.
    std::function<void(int keyCode, int shift)> onKeyDown;
    // Raised by the input gate before any input of a person reaches the
    // window or one of its controls, whether or not a control takes it.
    std::function<void()> onInput;
    // Raised by the input gate, after onInput, at a person's press of a
    // mouse button anywhere in the window's client area.
    std::function<void()> onPress;
    std::function<void()> onUnloaded;

protected:
    virtual void loading() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }

private:
    QString caption_;
    bool loaded_ = false;
    Color back_ = default_colors::unpainted;
    const Form* owner_ = nullptr;
    std::vector<const Control*> tabOrder_;
    const Control* openingFocus_ = nullptr;
    std::vector<Menu*> menus_;
    // Where the focus went, which a view reports of any control it shows.
    mutable const Control* focused_ = nullptr;
    QString announcement_;
    friend class Control;
};
