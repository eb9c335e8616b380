// Services that show nothing, for work the user did not start and must not
// be interrupted by: restoring a session at start. Every message box answers
// at once without showing (OK, or No to a question: the answer that changes
// nothing), file dialogs are cancelled, the clipboard is left alone and no
// events are let through mid-way; the busy cursor and the executable's name
// come from the real services.
#pragma once

#include "controls/form.h"
#include "controls/services.h"

namespace vt::workbench {

class QuietServices : public Services {
public:
    explicit QuietServices(Services& real) : real_(real) {}

    MsgAnswer messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> openFileName(const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& filter,
                                            const std::string& defaultSuffix) override;
    void setClipboardText(const std::string& text) override;
    std::string executableName() const override { return real_.executableName(); }
    void beginBusy() override { real_.beginBusy(); }
    void endBusy() override { real_.endBusy(); }
    void keepResponsive() override {}

private:
    Services& real_;
};

// For its lifetime the window and the library math functions use quiet
// services; the real ones come back at its end.
class QuietScope {
public:
    explicit QuietScope(Form& window);
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
    ~QuietScope();

private:
    Form& window_;
    Services& real_;
    QuietServices quiet_;
    Services* realMath_;
};

}  // namespace vt::workbench
