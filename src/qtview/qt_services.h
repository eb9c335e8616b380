// The window model's services with Qt: message boxes with Polish buttons
// ("Tak"/"Nie", "OK"), the open and save file dialogs, the clipboard and the
// executable's name.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "controls/services.h"

namespace vt::qtview {

class QtServices : public Services {
public:
    // Dialogs are centred over this window once it exists.
    void setParentWindow(QWidget* window) { parent_ = window; }
    // Runs before a dialog opens and now and then during long work, so that
    // the window shows what the handler has changed so far.
    std::function<void()> beforeDialog;

    MsgAnswer messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> openFileName(const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& filter,
                                            const std::string& defaultSuffix) override;
    void setClipboardText(const std::string& text) override;
    std::string executableName() const override;
    void beginBusy() override;
    void endBusy() override;
    // Shows the changed controls and processes pending paint and timer events
    // (no user input, so no handler runs inside another), at most every 100 ms.
    void keepResponsive() override;

private:
    QPointer<QWidget> parent_;
    QElapsedTimer sinceRepaint_;
};

}  // namespace vt::qtview
