#include "qtview/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "qtview/qt_convert.h"

namespace vt::qtview {

namespace {

// A search gives way to the window's thread and to the display server: on a
// machine with few cores a search at full speed would delay the painting of
// the very keystroke that started it. Linux takes a nice value per thread.
void yieldToTheWindow() {
#ifdef __linux__
    constexpr int kSearchNiceness = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kSearchNiceness);
#endif
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtServices::QtServices() {
    // One search is wanted at a time; a second thread lets a new one start
    // while the one it cancelled winds down.
    pool_.setMaxThreadCount(2);
}

QtServices::~QtServices() {
    for (const auto& run : runs_)
        if (const CancelFlag flag = run.lock()) *flag = true;
    pool_.waitForDone();
}

CancelFlag QtServices::runInBackground(BackgroundWork work, std::function<void()> deliver) {
    std::erase_if(runs_, [](const auto& run) { return run.expired(); });
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    runs_.push_back(cancelled);
    QObject* receiver = &windowThread_;
    const PostToWindow post = [receiver, cancelled](std::function<void()> show) {
        QMetaObject::invokeMethod(
            receiver,
            [cancelled, show = std::move(show)] {
                if (!*cancelled) show();
            },
            Qt::QueuedConnection);
    };
    pool_.start([work = std::move(work), deliver = std::move(deliver), post, cancelled] {
        yieldToTheWindow();
        work(*cancelled, post);
        if (deliver) post(deliver);
    });
    return cancelled;
}

MsgAnswer QtServices::messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                                 MsgButtons buttons) {
    if (beforeDialog) beforeDialog();
    QMessageBox box(toQtIcon(icon), toQString(title), toQString(text), QMessageBox::NoButton,
                    parent_);
    if (buttons == MsgButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MsgAnswer::Ok;
}

std::optional<std::string> QtServices::openFileName(const std::string& filter) {
    if (beforeDialog) beforeDialog();
    const QString name = QFileDialog::getOpenFileName(parent_, QStringLiteral("Otwórz"), QString(),
                                                      toQString(filter));
    if (name.isEmpty()) return std::nullopt;
    return toStd(name);
}

std::optional<std::string> QtServices::saveFileName(const std::string& filter,
                                                    const std::string& defaultSuffix) {
    if (beforeDialog) beforeDialog();
    QFileDialog dialog(parent_, QStringLiteral("Zapisz jako"), QString(), toQString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(toQString(defaultSuffix));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);  // ask before replacing a file
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return toStd(dialog.selectedFiles().constFirst());
}

void QtServices::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(toQString(text));
}

void QtServices::beginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sinceRepaint_.invalidate();  // the first call repaints at once
}

void QtServices::endBusy() { QApplication::restoreOverrideCursor(); }

void QtServices::keepResponsive() {
    constexpr qint64 kRepaintMs = 100;
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kRepaintMs) return;
    if (beforeDialog) beforeDialog();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.start();
}

std::string QtServices::executableName() const {
    return toStd(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

}  // namespace vt::qtview
