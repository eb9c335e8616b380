// The fixture of the GUI tests: a window of the Qt front end over a window
// model (the real main window, or a form the test builds), whose services
// fail the running test on any message box or file dialog it did not expect.
// Tests drive the widgets the way a user does: clicks and key presses.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/all.h"
#include "controls/scripted_services.h"
#include "qtview/form_window.h"

class QLineEdit;

namespace vt::guitest {

struct ExpectedBox {
    std::string title;
    std::string text;
    MsgAnswer answer;
};

class GuardedServices : public Services {
public:
    // Queues a box the test expects next, and the user's answer to it.
    void expectBox(const std::string& title, const std::string& text,
                   MsgAnswer answer = MsgAnswer::Ok);
    void expectOpen(std::optional<std::string> result) { openResults_.push_back(result); }
    void expectSave(std::optional<std::string> result) { saveResults_.push_back(result); }
    // Fails the test for every expectation still waiting.
    void verifyAllUsed();

    MsgAnswer messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> openFileName(const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& filter,
                                            const std::string& defaultSuffix) override;
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::string executableName() const override { return "voltana"; }

    std::vector<RecordedBox> boxes;  // every box shown, oldest first
    std::string clipboard;

private:
    std::deque<ExpectedBox> expectedBoxes_;
    std::deque<std::optional<std::string>> openResults_;
    std::deque<std::optional<std::string>> saveResults_;
};

class GuiFixture {
public:
    // The real main window (Form1, FormCreate run), shown.
    GuiFixture();
    // A window over a form the test builds with the fixture's services.
    explicit GuiFixture(const std::function<std::unique_ptr<Form>(Services&)>& build);
    ~GuiFixture();

    GuardedServices& services() { return services_; }
    Form& form() { return *form_; }
    qtview::FormWindow& window() { return *window_; }

    // The widget of a control, by the control's name (nullptr: none).
    QWidget* widget(const std::string& name);
    template <class W>
    W* widget(const std::string& name) {
        return qobject_cast<W*>(widget(name));
    }

    // Shows a tab sheet by clicking its tab, and the tabs of the sheets that
    // hold its notebook, from the top.
    void showSheet(const std::string& sheetName);
    // Clicks the tab of a sheet in its notebook's widget.
    void clickTab(const std::string& sheetName);

    // Replaces the text of a line edit by typing: select all, then the keys.
    static void typeInto(QLineEdit* edit, const QString& text);
    static void click(QWidget* widget);

private:
    void watchForDialogs();

    GuardedServices services_;
    std::unique_ptr<Form> form_;
    std::unique_ptr<qtview::FormWindow> window_;
    QTimer dialogWatch_;
};

}  // namespace vt::guitest
