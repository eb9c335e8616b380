// Builds the widgets of a form's control tree through the view factory and
// keeps them up to date: after every user event it re-reads the controls the
// model marked dirty, with their widgets' signals blocked, so no update ever
// feeds back into the model. The contents of a tab sheet are built the first
// time the sheet is shown, or its widget or one of its controls' widgets is
// asked for (widgetOf): the window starts with the widgets of the pages on
// screen only, while the model holds every page. Labels that answer no click
// have no widget at first: their parent's widget paints them (PaintedLabels)
// until the user approaches one or anything asks for its widget.
#pragma once

#include <functional>
#include <unordered_map>

#include "controls/form.h"
#include "controls/text_controls.h"

class QRect;
class QWidget;

namespace vt::qtview {

class ControlView;
class PaintedLabels;

class ViewHost {
public:
    explicit ViewHost(Form& form) : form_(form) {}
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    Form& form() const { return form_; }

    // Creates the view of a control and of its subtree under parentWidget.
    ControlView* build(Control& control, QWidget* parentWidget);
    // Creates the views of a control's children (once).
    void buildChildren(ControlView& view);
    // Adopts an existing widget (the form's window) as the view of a control.
    void adopt(ControlView& view);

    // The view of a control, or nullptr while none is built (a painted
    // label has none either).
    ControlView* viewOf(const Control& control) const {
        auto it = views_.find(&control);
        return it == views_.end() ? nullptr : it->second;
    }
    // Called by each view as it is made and destroyed.
    void registerView(const Control& control, ControlView* view) { views_[&control] = view; }
    void forgetView(const Control& control, const ControlView* view) {
        auto it = views_.find(&control);
        if (it != views_.end() && it->second == view) views_.erase(it);
    }
    // Whether the control is a label its parent's widget paints, with no
    // widget of its own yet.
    bool isPainted(const Control& control) const { return painted_.count(&control) != 0; }
    // Called by the painted labels of an area as the area goes.
    void forgetPaintedLabels(const PaintedLabels& labels);
    // The control's widget, or nullptr. Whatever asks for a widget by its
    // control (a search, a printout, a snapshot, a menu, a test) gets it
    // complete: the sheets that hold it, and a sheet's own contents, are
    // built first; a painted label gets its widget now.
    QWidget* widgetOf(Control& control);

    // Runs one user action (ignored while the view is being updated: such a
    // signal comes from the update itself), then refreshes.
    void run(ControlView* origin, const std::function<void()>& action);
    // Re-reads every dirty control (and origin) and applies a focus request.
    void refresh(ControlView* origin = nullptr);
    bool syncing() const { return syncing_; }
    void syncView(ControlView& view);

private:
    void paint(Label& label, ControlView& parent);
    void refreshPainted(Label& label);
    // Builds the widget of a painted label, in its place among its siblings.
    ControlView* promote(Label& label);
    // A label painted on its parent is drawn below every widget of that
    // parent: one that a widget drawn below it in the model's order (a shape,
    // an image, a label with a widget) overlaps needs a widget of its own.
    bool overlapsWidgetBelow(const Label& label, const QRect& rect) const;
    // Promotes the painted labels above a drawn control's widget that the
    // widget overlaps (it moved, or was just built).
    void promoteLabelsOver(const ControlView& view);
    // The sibling widget a control's widget belongs right under.
    QWidget* widgetAbove(const Control& control) const;

    Form& form_;
    // The model knows nothing of its views: the host keeps the pairing.
    std::unordered_map<const Control*, ControlView*> views_;
    // The painted labels, and those of each parent, by control.
    std::unordered_map<const Control*, PaintedLabels*> painted_;
    std::unordered_map<const Control*, PaintedLabels*> paintedIn_;
    bool syncing_ = false;
};

}  // namespace vt::qtview
