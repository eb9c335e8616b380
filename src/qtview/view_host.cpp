#include "qtview/view_host.h"

#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "qtview/control_view.h"
#include "qtview/painted_labels.h"
#include "qtview/view_factory.h"

namespace vt::qtview {

namespace {

// Labels, shapes and images are drawn on their parent, below every windowed
// control of the same parent, whatever their order: build them first.
bool drawnOnParent(const Control& control) {
    switch (control.kind()) {
        case ControlKind::Label:
        case ControlKind::Shape:
        case ControlKind::Image:
            return true;
        default:
            return false;
    }
}

}  // namespace

ControlView* ViewHost::build(Control& control, QWidget* parentWidget) {
    ControlView* view = createView(*this, control, parentWidget);
    syncView(*view);
    if (!view->defersChildren()) buildChildren(*view);
    return view;
}

void ViewHost::adopt(ControlView& view) {
    syncView(view);
    buildChildren(view);
}

void ViewHost::buildChildren(ControlView& view) {
    if (view.childrenBuilt()) return;
    view.markChildrenBuilt();
    const bool wasSyncing = std::exchange(syncing_, true);
    for (bool graphicPass : {true, false})
        for (Control* child : view.control().children()) {
            if (drawnOnParent(*child) != graphicPass || viewOf(*child) || isPainted(*child))
                continue;
            if (paintable(*child))
                paint(static_cast<Label&>(*child), view);
            else
                build(*child, view.childArea());
        }
    view.childrenAdded();
    syncing_ = wasSyncing;
}

void ViewHost::paint(Label& label, ControlView& parent) {
    PaintedLabels*& labels = paintedIn_[&parent.control()];
    if (!labels) labels = new PaintedLabels(*this, *parent.childArea());
    labels->add(label);
    painted_[&label] = labels;
    if (overlapsWidgetBelow(label, labels->rectOf(label))) promote(label);
}

void ViewHost::refreshPainted(Label& label) {
    PaintedLabels& labels = *painted_.at(&label);
    labels.refresh(label);
    if (overlapsWidgetBelow(label, labels.rectOf(label))) promote(label);
}

ControlView* ViewHost::promote(Label& label) {
    auto it = painted_.find(&label);
    PaintedLabels& labels = *it->second;
    painted_.erase(it);
    labels.remove(label);
    ControlView* view = build(label, &labels.area());
    if (QWidget* above = widgetAbove(label)) view->widget()->stackUnder(above);
    promoteLabelsOver(*view);
    return view;
}

bool ViewHost::overlapsWidgetBelow(const Label& label, const QRect& rect) const {
    for (const Control* sibling : label.parent()->children()) {
        if (sibling == &label) break;
        if (!drawnOnParent(*sibling)) continue;
        const ControlView* view = viewOf(*sibling);
        if (view && view->widget()->geometry().intersects(rect)) return true;
    }
    return false;
}

void ViewHost::promoteLabelsOver(const ControlView& view) {
    const Control& control = view.control();
    if (!drawnOnParent(control) || !control.parent()) return;
    auto it = paintedIn_.find(control.parent());
    if (it == paintedIn_.end()) return;
    for (Label* label : it->second->labelsOver(view.widget()->geometry(), control))
        if (isPainted(*label)) promote(*label);
}

QWidget* ViewHost::widgetAbove(const Control& control) const {
    // The widgets of a parent are stacked as they were built: the drawn
    // ones in the model's order, then the windowed ones.
    const auto& siblings = control.parent()->children();
    const auto at = std::find(siblings.begin(), siblings.end(), &control);
    QWidget* area = viewOf(control)->widget()->parentWidget();
    auto builtHere = [&](const Control* sibling) -> QWidget* {
        const ControlView* view = viewOf(*sibling);
        return view && view->widget()->parentWidget() == area ? view->widget() : nullptr;
    };
    for (auto it = at + 1; it != siblings.end(); ++it)
        if (drawnOnParent(**it))
            if (QWidget* widget = builtHere(*it)) return widget;
    for (const Control* sibling : siblings)
        if (!drawnOnParent(*sibling))
            if (QWidget* widget = builtHere(sibling)) return widget;
    return nullptr;
}

void ViewHost::forgetPaintedLabels(const PaintedLabels& labels) {
    std::erase_if(painted_, [&](const auto& entry) { return entry.second == &labels; });
    std::erase_if(paintedIn_, [&](const auto& entry) { return entry.second == &labels; });
}

QWidget* ViewHost::widgetOf(Control& control) {
    ControlView* view = viewOf(control);
    // A control without a view sits on a sheet not built yet: its parent's
    // lookup builds the parent's children.
    if (!view && !isPainted(control) && control.parent() && widgetOf(*control.parent()))
        view = viewOf(control);
    if (!view && isPainted(control)) view = promote(static_cast<Label&>(control));
    if (!view) return nullptr;
    buildChildren(*view);
    return view->widget();
}

void ViewHost::run(ControlView* origin, const std::function<void()>& action) {
    if (syncing_) return;
    action();
    refresh(origin);
}

void ViewHost::syncView(ControlView& view) {
    const bool wasSyncing = std::exchange(syncing_, true);
    {
        const QSignalBlocker blocker(view.widget());
        view.sync();
    }
    syncing_ = wasSyncing;
}

void ViewHost::refresh(ControlView* origin) {
    for (Control* control : form_.takeDirty()) {
        if (ControlView* view = viewOf(*control)) {
            syncView(*view);
            promoteLabelsOver(*view);
        } else if (isPainted(*control)) {
            refreshPainted(static_cast<Label&>(*control));
        }
    }
    if (origin) syncView(*origin);
    if (Control* target = form_.takeFocusRequest())
        if (ControlView* view = viewOf(*target)) view->widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace vt::qtview
