#pragma once

#include "platform/controls.h"
#include "platform/views/view_kit.h"

#include <QHash>

class QWidget;

// Each control's widget, so a window can hand out the view of a control.
using ViewMap = QHash<const Control*, QWidget*>;

// Builds the widgets of a container's children inside parent, recursively,
// back to front so that the widget of a control earlier in the list lies on
// top. A control with no look of its own (the media player) has no widget.
void buildViews(const Container& container, QWidget* parent, const ViewKit& kit, ViewMap& views);
