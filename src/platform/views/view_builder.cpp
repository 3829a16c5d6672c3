/*
 * Turns a tree of controls into a tree of widgets and records each pair in the map. The two
 * functions call each other: one walks a container's children, the other picks a widget for a
 * single child and descends again if that child is a container.
 */
#include "platform/views/view_builder.h"

#include "platform/views/button_view.h"
#include "platform/views/frame_view.h"
#include "platform/views/label_view.h"
#include "platform/views/option_view.h"
#include "platform/views/outline_view.h"
#include "platform/views/picture_view.h"
#include "platform/views/shape_view.h"
#include "platform/views/textbox_view.h"

#include <ranges>

namespace {

QWidget* buildView(Control* control, QWidget* parent, const ViewKit& kit, ViewMap& views)
{
    // The first cast that fits wins, so a type derived from another one tested here must come
    // before its base.
    if (auto* label = dynamic_cast<Label*>(control))
        return new LabelView(*label, parent);
    if (auto* button = dynamic_cast<Button*>(control))
        return new ButtonView(*button, parent);
    if (auto* option = dynamic_cast<OptionButton*>(control))
        return new OptionView(*option, parent);
    if (auto* text = dynamic_cast<TextBox*>(control))
        return new TextBoxView(*text, parent);
    if (auto* outline = dynamic_cast<Outline*>(control))
        return new OutlineView(*outline, parent);
    if (auto* shape = dynamic_cast<Shape*>(control))
        return new ShapeView(*shape, parent);
    if (auto* movie = dynamic_cast<AnimatedPicture*>(control))
        return kit.animation(*movie, parent);
    if (auto* picture = dynamic_cast<Picture*>(control)) {
        auto* view = new PictureView(*picture, kit, parent);
        // The new view is the parent of the children's widgets, so they move, hide and get clipped
        // with it.
        buildViews(*picture, view, kit, views);
        return view;
    }
    if (auto* frame = dynamic_cast<Frame*>(control)) {
        auto* view = new FrameView(*frame, parent);
        buildViews(*frame, view, kit, views);
        return view;
    }
    return nullptr;
}

} // namespace

void buildViews(const Container& container, QWidget* parent, const ViewKit& kit, ViewMap& views)
{
    // Qt puts a newer sibling on top: children A, B, C are built as C, B, A, and A ends up
    // uppermost.
    for (Control* control : container.children() | std::views::reverse) {
        if (QWidget* view = buildView(control, parent, kit, views))
            views.insert(control, view);
    }
}
