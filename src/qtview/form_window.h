// A top-level window showing one form of the window model: the form's client
// size, its caption as the title, and the widgets of its whole control tree,
// built by the view factory and refreshed after every user event.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "controls/form.h"
#include "qtview/view_host.h"

namespace vt::qtview {

class FormWindow : public QWidget {
public:
    // The form must outlive the window.
    explicit FormWindow(Form& form, QWidget* parent = nullptr);
    ~FormWindow() override;

    Form& form() const { return form_; }
    ViewHost& host() const { return *host_; }
    // The widget of the named control (built on demand), or nullptr.
    QWidget* widgetOf(const std::string& name) const;

    // Runs when the user closes the window, before it goes.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form& form_;
    std::unique_ptr<ViewHost> host_;
};

}  // namespace vt::qtview
