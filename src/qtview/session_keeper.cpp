#include "qtview/session_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "qtview/form_window.h"
#include "window/form1.h"

namespace vt::qtview {

SessionKeeper::SessionKeeper(Form1& form, std::string path)
    : form_(form), path_(std::move(path)), initial_(workbench::captureSession(form)) {}

void SessionKeeper::restore(bool fresh, bool allAtOnce) {
    if (fresh || path_.empty()) return;
    const workbench::Session session = workbench::loadSession(path_);
    place_ = session.place;
    if (window_ || allAtOnce) {
        finishStart();
        apply(session);
        return;
    }
    // Before the window is shown: the pages it will show first, at once; the
    // others as soon as it is painted.
    hidden_ = workbench::restoreShownFirst(form_, session);
}

void SessionKeeper::restoreHidden() {
    if (!hidden_) return;
    const workbench::Session rest = std::move(*hidden_);
    hidden_.reset();
    apply(rest);
}

void SessionKeeper::attach(FormWindow& window) {
    window_ = &window;
    setParent(&window);
    // The frame's place, as pos() gives it (the window keeps itself on the
    // screen when shown).
    if (place_) window.move(place_->left, place_->top);
    auto closeForm = std::move(window.onClose);
    window.onClose = [this, closeForm] {
        save();
        if (closeForm) closeForm();
    };
    // Watches the window's first paint and the user's first input.
    if (startPending()) qApp->installEventFilter(this);
    // A desktop session that ends may never close the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { save(); });
}

void SessionKeeper::apply(const workbench::Session& session) {
    // Through the view's host once there is one, so the view shows it.
    if (window_)
        window_->host().run(nullptr, [&] { workbench::restoreSession(form_, session); });
    else
        workbench::restoreSession(form_, session);
}

bool SessionKeeper::startPending() const { return hidden_ || !form_.startFinished(); }

void SessionKeeper::finishStart() {
    if (finishing_ || !startPending()) return;
    finishing_ = true;
    qApp->removeEventFilter(this);
    if (!form_.startFinished()) {
        if (window_)
            window_->host().run(nullptr, [this] { form_.finishStart(); });
        else
            form_.finishStart();
        // The pages off screen had not started when the initial values were
        // taken; none of them has been restored yet, so they hold theirs now.
        workbench::takeOffScreenValues(initial_, workbench::captureSession(form_), form_);
    }
    restoreHidden();
    finishing_ = false;
}

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool SessionKeeper::eventFilter(QObject* watched, QEvent* event) {
    // The window's first paint is handled right after this: the rest of the
    // start follows it.
    if (event->type() == QEvent::UpdateRequest && watched == window_ && !finishQueued_) {
        finishQueued_ = true;
        QTimer::singleShot(0, this, [this] { finishStart(); });
    }
    // The user is quicker: everything is in place before the input arrives.
    if (watched != this && isUserInput(event->type())) finishStart();
    return QObject::eventFilter(watched, event);
}

void SessionKeeper::restoreInitial() {
    finishStart();
    apply(initial_);
}

bool SessionKeeper::save() {
    if (path_.empty()) return false;
    finishStart();  // closed at once: what was not restored yet is kept
    workbench::Session session = workbench::captureSession(form_);
    if (window_) {
        session.place = workbench::WindowPlace{window_->x(), window_->y()};
        // A window moved before the window manager framed it is where it was
        // asked to be, but Qt takes that place for the client area's, and so
        // reports the frame its margins too far up and left. Left where it
        // was put, it is saved at that place, not drifting at every start.
        const QMargins frame =
            window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
        if (place_ &&
            window_->pos() + QPoint(frame.left(), frame.top()) == QPoint(place_->left, place_->top))
            session.place = place_;
    }
    return workbench::saveSession(path_, session);
}

}  // namespace vt::qtview
