#include "qtview/page_in_use.h"

#include <QApplication>
#include <QWidget>

#include "qtview/form_window.h"
#include "window/form1.h"
#include "workbench/page_record.h"

namespace vt::qtview {

PageInUse::PageInUse(FormWindow& window, Form1& form)
    : QObject(&window), window_(window), form_(form) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (controlOf(now)) lastFocus_ = now;
    });
}

const Control* PageInUse::controlOf(const QWidget* widget) const {
    for (; widget && widget != &window_; widget = widget->parentWidget())
        if (const Control* control = form_.find(widget->objectName().toStdString())) return control;
    return nullptr;
}

const TabSheet& PageInUse::sheet() const {
    for (const QWidget* focus : {static_cast<const QWidget*>(lastFocus_.data()),
                                 static_cast<const QWidget*>(window_.focusWidget())})
        if (const Control* control = controlOf(focus))
            return workbench::shownSheet(form_, *control);
    return workbench::shownSheet(form_);
}

QWidget* PageInUse::widgetOf(const TabSheet& sheet) const {
    window_.host().refresh();
    return window_.widgetOf(sheet.name());
}

}  // namespace vt::qtview
