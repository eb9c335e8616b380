#include "qtview/form_window.h"

#include <QCloseEvent>

#include "qtview/container_views.h"

namespace vt::qtview {

FormWindow::FormWindow(Form& form, QWidget* parent)
    : QWidget(parent), form_(form), host_(std::make_unique<ViewHost>(form)) {
    setAutoFillBackground(true);
    if (form.width() > 0 && form.height() > 0) setFixedSize(form.width(), form.height());
    host_->adopt(*new FormView(*host_, form, this));
    // Everything was read while building: what the model has marked so far is
    // already shown.
    form.takeDirty();
    host_->refresh();
}

FormWindow::~FormWindow() {
    // The widgets and their adapters go while the host they report to exists.
    const auto children = findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

QWidget* FormWindow::widgetOf(const std::string& name) const {
    Control* control = form_.find(name);
    return control ? host_->widgetOf(*control) : nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onClose) onClose();
    event->accept();
}

}  // namespace vt::qtview
