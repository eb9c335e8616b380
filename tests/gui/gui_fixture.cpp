#include "gui_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "qtview/application.h"
#include "qtview/notebook_views.h"
#include "qtview/notebook_widget.h"
#include "window/form1.h"

namespace vt::guitest {

namespace {

void fail(const std::string& message) { QTest::qFail(message.c_str(), __FILE__, __LINE__); }

// The application has to be set up as the program sets it up, once.
void setupOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    qtview::setupApplication(*qApp);
}

}  // namespace

// ---- Services

void GuardedServices::expectBox(const std::string& title, const std::string& text,
                                MsgAnswer answer) {
    expectedBoxes_.push_back({title, text, answer});
}

void GuardedServices::verifyAllUsed() {
    for (const ExpectedBox& box : expectedBoxes_)
        fail("expected message box never shown: " + box.title + ": " + box.text);
    for (size_t i = 0; i < openResults_.size(); ++i) fail("expected open dialog never shown");
    for (size_t i = 0; i < saveResults_.size(); ++i) fail("expected save dialog never shown");
    expectedBoxes_.clear();
    openResults_.clear();
    saveResults_.clear();
}

MsgAnswer GuardedServices::messageBox(const std::string& title, const std::string& text,
                                      MsgIcon icon, MsgButtons buttons) {
    MsgAnswer answer = buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    if (expectedBoxes_.empty()) {
        fail("unexpected message box: " + title + ": " + text);
    } else {
        const ExpectedBox expected = expectedBoxes_.front();
        expectedBoxes_.pop_front();
        if (expected.title != title || expected.text != text)
            fail("message box \"" + title + ": " + text + "\", expected \"" + expected.title +
                 ": " + expected.text + "\"");
        answer = expected.answer;
    }
    boxes.push_back({title, text, icon, buttons, answer});
    return answer;
}

std::optional<std::string> GuardedServices::openFileName(const std::string&) {
    if (openResults_.empty()) {
        fail("unexpected open dialog");
        return std::nullopt;
    }
    auto result = openResults_.front();
    openResults_.pop_front();
    return result;
}

std::optional<std::string> GuardedServices::saveFileName(const std::string&, const std::string&) {
    if (saveResults_.empty()) {
        fail("unexpected save dialog");
        return std::nullopt;
    }
    auto result = saveResults_.front();
    saveResults_.pop_front();
    return result;
}

// ---- Fixture

GuiFixture::GuiFixture()
    : GuiFixture(
          [](Services& services) -> std::unique_ptr<Form> { return createMainWindow(services); }) {}

GuiFixture::GuiFixture(const std::function<std::unique_ptr<Form>(Services&)>& build) {
    setupOnce();
    form_ = build(services_);
    if (dynamic_cast<Form1*>(form_.get()))
        window_ = qtview::createMainWindowView(*form_);
    else
        window_ = std::make_unique<qtview::FormWindow>(*form_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) fail("the window was never shown");
    watchForDialogs();
}

GuiFixture::~GuiFixture() {
    dialogWatch_.stop();
    services_.verifyAllUsed();
}

void GuiFixture::watchForDialogs() {
    // A real modal dialog would stop the test: fail and close it.
    QObject::connect(&dialogWatch_, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            fail("unexpected modal dialog: " + modal->windowTitle().toStdString());
            modal->close();
        }
    });
    dialogWatch_.start(100);
}

QWidget* GuiFixture::widget(const std::string& name) { return window_->widgetOf(name); }

void GuiFixture::clickTab(const std::string& sheetName) {
    Control* sheet = form_->find(sheetName);
    if (!sheet || sheet->kind() != ControlKind::TabSheet || !sheet->parent()) {
        fail("no tab sheet " + sheetName);
        return;
    }
    auto* notebook = static_cast<PageControl*>(sheet->parent());
    auto* view = static_cast<qtview::PageControlView*>(window_->host().viewOf(*notebook));
    if (!view) {
        fail("notebook without widget: " + notebook->name());
        return;
    }
    const auto sheets = notebook->sheets();
    for (size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i] == sheet)
            QTest::mouseClick(view->notebook(), Qt::LeftButton, {},
                              view->notebook()->tabRect(static_cast<int>(i)).center());
}

void GuiFixture::showSheet(const std::string& sheetName) {
    std::vector<std::string> path;
    for (Control* c = form_->find(sheetName); c; c = c->parent())
        if (c->kind() == ControlKind::TabSheet) path.push_back(c->name());
    for (auto it = path.rbegin(); it != path.rend(); ++it) clickTab(*it);
}

void GuiFixture::typeInto(QLineEdit* edit, const QString& text) {
    if (!edit) {
        fail("no line edit to type into");
        return;
    }
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void GuiFixture::click(QWidget* widget) {
    if (!widget) {
        fail("no widget to click");
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

}  // namespace vt::guitest
