// A top-level window showing one form of the window model: its caption as the
// title, and the widgets of its whole control tree, built by the view factory
// and refreshed after every user event. The form's client area always has
// the form's size; when the screen's free area is smaller, the window fits
// the screen and the client area scrolls inside it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "controls/form.h"
#include "qtview/view_host.h"

class QFocusFrame;
class QScrollArea;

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
    // The form's own area, the form's size whatever the window's.
    QWidget* client() const { return client_; }
    QScrollArea* scroller() const { return scroller_; }

    // The window's one focus mark for drawn controls (shapes, images,
    // panels), which have no focus look of their own.
    QFocusFrame* focusMark();

    // Gives the window the size its screen has room for (the form's size
    // when it fits) and keeps it on the screen.
    void fitToScreen();

    // Runs when the user closes the window, before it goes.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QMargins frameMargins() const;

    Form& form_;
    std::unique_ptr<ViewHost> host_;
    QScrollArea* scroller_;
    QWidget* client_;
    bool frameKnown_ = false;
    // It moves to the parent of the widget it marks, and goes with it.
    QPointer<QFocusFrame> focusMark_;
};

}  // namespace vt::qtview
