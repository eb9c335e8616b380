#include "qtview/form_window.h"

#include <QCloseEvent>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "qtview/container_views.h"
#include "qtview/tab_keys.h"
#include "qtview/window_fit.h"

namespace vt::qtview {

FormWindow::FormWindow(Form& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      host_(std::make_unique<ViewHost>(form)),
      scroller_(new QScrollArea(this)),
      client_(new QWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    client_->setAutoFillBackground(true);
    if (form.width() > 0 && form.height() > 0) {
        client_->setFixedSize(form.width(), form.height());
        setFixedSize(client_->size());
    }
    scroller_->setWidget(client_);
    installTabSwitchKeys(*this);
    host_->adopt(*new FormView(*host_, form, client_));
    // Everything was read while building: what the model has marked so far is
    // already shown.
    form.takeDirty();
    host_->refresh();
    // No field holds the focus at start: the window itself keeps it until the
    // user picks something (else Qt would hand it to the first field).
    setFocus(Qt::OtherFocusReason);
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

QFocusFrame* FormWindow::focusMark() {
    if (!focusMark_) focusMark_ = new QFocusFrame(client_);
    return focusMark_;
}

QMargins FormWindow::frameMargins() const {
    if (frameKnown_ && windowHandle()) return windowHandle()->frameMargins();
    return kGuessedFrame;
}

void FormWindow::fitToScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    const QSize size =
        fittedClientSize(client_->size(), clientRoom(available, frameMargins()), bar);
    if (size != this->size() || minimumSize() != maximumSize()) setFixedSize(size);
    // Keep the whole frame on the screen, centred when it was not yet shown.
    const QMargins frame = frameMargins();
    const QRect outer = QRect(QPoint(), size).marginsAdded(frame);
    QRect placed =
        isVisible()
            ? outer.translated(geometry().topLeft() - QPoint(frame.left(), frame.top()))
            : QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer.size(), available);
    if (placed.right() > available.right()) placed.moveRight(available.right());
    if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
    if (placed.left() < available.left()) placed.moveLeft(available.left());
    if (placed.top() < available.top()) placed.moveTop(available.top());
    const QPoint clientTopLeft = placed.topLeft() + QPoint(frame.left(), frame.top());
    if (clientTopLeft != geometry().topLeft()) move(placed.topLeft());
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The screen is known for sure once the window is shown.
    QTimer::singleShot(0, this, [this] { fitToScreen(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The window manager's frame shows up as margins once it has framed the
    // window: fit again with the real ones instead of the guess.
    if (frameKnown_ || !windowHandle() || windowHandle()->frameMargins().isNull()) return;
    frameKnown_ = true;
    QTimer::singleShot(0, this, [this] { fitToScreen(); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (onClose) onClose();
    event->accept();
}

}  // namespace vt::qtview
