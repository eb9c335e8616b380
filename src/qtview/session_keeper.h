// Keeps the user's session across runs of the program: after start-up it puts
// back what the user left (unless told to start fresh), and it saves the
// session when the window closes (its close button, Ctrl+Q) or the desktop
// session ends. It also remembers the values the program started with, for
// "Przywróć wartości początkowe". A window started with the pages on screen
// first (StartOrder::OnScreenFirst) is finished here too: right after its
// first paint, or at the user's first key or click if that comes sooner, the
// pages' waiting start steps run, then the rest of the session comes back.
//
// The capture, the file and the restoring are the workbench's
// (workbench/session.h); this class only ties them to the window's life.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "workbench/session.h"

namespace vt {
class Form1;
}

namespace vt::qtview {

class FormWindow;

class SessionKeeper : public QObject {
public:
    // PATH: the session file; empty keeps nothing. Remembers FORM's values
    // as they are now, the initial ones.
    SessionKeeper(Form1& form, std::string path);

    // Puts the saved session back into the form. Before its view exists, the
    // pages shown first get their values at once and the others right after
    // the window is painted; with a view, everything at once through its
    // host. ALL_AT_ONCE restores every page before the view exists, for a
    // start that changes a page afterwards (--page, --set), which a later
    // restore would overwrite. Does nothing when FRESH.
    void restore(bool fresh, bool allAtOnce = false);
    // Places WINDOW where the session left it, and saves on its close and at
    // the end of the desktop session.
    void attach(FormWindow& window);
    // Every page back to the values the program started with.
    void restoreInitial();
    // The waiting start steps and the rest of the session, now (once).
    void finishStart();
    // Writes the session now; false when it could not be written.
    bool save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreHidden();
    void apply(const workbench::Session& session);
    bool startPending() const;

    Form1& form_;
    std::string path_;
    workbench::Session initial_;
    std::optional<workbench::WindowPlace> place_;
    // What the pages not shown at start hold, until the window is painted.
    std::optional<workbench::Session> hidden_;
    FormWindow* window_ = nullptr;
    bool finishing_ = false;
    bool finishQueued_ = false;
};

}  // namespace vt::qtview
