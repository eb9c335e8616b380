// Adapters of the form (its widget is the window's client area; its caption
// is the window's title) and of the scroll box.
#pragma once

#include "controls/containers.h"
#include "controls/form.h"
#include "qtview/control_view.h"

namespace vt::qtview {

class ScrollBoxWidget;

class FormView : public ControlView {
public:
    FormView(ViewHost& host, Form& form, QWidget* window);

protected:
    void syncGeometry() override {}  // the window keeps its own place
    bool shouldShow() const override;
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Window; }
};

class ScrollBoxView : public ControlView {
public:
    ScrollBoxView(ViewHost& host, ScrollBox& box, QWidget* parent);
    QWidget* childArea() const override;

protected:
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Window; }

private:
    ScrollBox& box_;
    ScrollBoxWidget* widget_;
};

}  // namespace vt::qtview
