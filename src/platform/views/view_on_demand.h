#pragma once

#include "platform/controls.h"

#include <QWidget>

#include <functional>
#include <memory>

// A window's view built only once it is needed: when its form first shows.
// Until then it stands in as the form's view, heeding only the form's
// showing; the view it builds takes the form over and reads the form whole.
class ViewOnDemand : public ControlView {
public:
    using Builder = std::function<std::unique_ptr<QWidget>()>;

    ViewOnDemand(Form& form, Builder builder) : form_(form), builder_(std::move(builder)) { form_.attach(this); }
    ~ViewOnDemand() override
    {
        if (!view_)
            form_.attach(nullptr);
    }
    ViewOnDemand(const ViewOnDemand&) = delete;
    ViewOnDemand& operator=(const ViewOnDemand&) = delete;

    void refresh(Prop changed) override
    {
        if (changed == Prop::Visible && form_.visible() && !view_)
            view_ = builder_();
    }

private:
    Form& form_;
    Builder builder_;
    std::unique_ptr<QWidget> view_;
};
