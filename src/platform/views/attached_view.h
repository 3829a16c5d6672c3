#pragma once

#include "platform/controls.h"

// What every control's view shares: it is attached to its control for as
// long as it lives, so the control's changes reach it and never outlive it.
template <class C>
class AttachedView : public ControlView {
public:
    AttachedView(const AttachedView&) = delete;
    AttachedView& operator=(const AttachedView&) = delete;

protected:
    explicit AttachedView(C& control) : control_(control) { control_.attach(this); }
    ~AttachedView() override { control_.attach(nullptr); }

    // Shows the control as it stands, for a view just built; every view
    // also gives a screen reader the control's reading.
    void refreshAll(std::initializer_list<Prop> shown)
    {
        for (Prop p : shown)
            refresh(p);
        refresh(Prop::Accessible);
    }

    C& control_;
};
