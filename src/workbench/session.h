// The session: what the user left on every page, kept between runs.
//
// Captured from the window model: the text of every field the user can type
// into (read-only results are computed again, never stored), every check box,
// radio button, combo box, track bar and up-down position, every notebook's
// current tab, the mode of every parameter selector, the chosen catalogue
// types, the converter's settings (not its table) and the lists described as
// page inputs (the R/C value table). The view adds the window's position.
// Written as an INI text keyed by control name, atomically; read back
// leniently: whatever cannot be used (a damaged or foreign file, an unknown
// key, a value of the wrong kind or out of range) is skipped, never a failure.
//
// Restoring goes through the same setters and handlers a user reaches, so
// every page recalculates and shows its results and markers. Its order keeps
// fields that a selector switches between input and result right: notebooks,
// then the choices (check boxes, radio buttons, combo boxes, track bars),
// then the parameter selectors, then the texts of the fields that are
// editable at that moment and the lists, then the up-downs (after their
// buddy fields, which may already have moved them), and last the texts once
// more where a handler of a later step rewrote one. Fields of one page that
// share their change handler (the page's calculation) are written together
// and the handler runs once, over all of them. Restoring shows no message
// box and never throws; a key whose handler fails is skipped alone.
//
// The script runner and the tests never read or write the user's session:
// only the program's main() does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {
class Form1;
}

namespace vt::workbench {

// The format written into the header section. A file of a later format is
// read as far as this one understands it.
inline constexpr int kSessionFormat = 1;

struct WindowPlace {
    int left = 0;
    int top = 0;

    bool operator==(const WindowPlace&) const = default;
};

struct Session {
    // Control name → stored value, in the order captureSession found them
    // (which is the order restoring applies them in).
    std::vector<std::pair<std::string, std::string>> values;
    std::optional<WindowPlace> place;

    bool operator==(const Session&) const = default;
};

Session captureSession(const Form1& window);
// Puts SESSION back into WINDOW; what does not fit is skipped. The window
// place is the view's to apply.
void restoreSession(Form1& window, const Session& session);

// Restores the notebooks' tabs of SESSION and what the pages those tabs
// show hold, so the window's first paint shows no start-up value, and gives
// back the rest, to restore a moment later (before the user can reach it):
// restoring every page at once would make the start slower. The start steps
// still waiting for the pages those tabs show run before their values.
Session restoreShownFirst(Form1& window, const Session& session);
// Takes into VALUES what LATER holds for the controls off screen now: the
// initial values of pages whose start steps ran after VALUES was taken. The
// controls on screen keep what VALUES holds.
void takeOffScreenValues(Session& values, const Session& later, const Form1& window);

std::string sessionText(const Session& session);
// Never throws: a damaged text gives what could be read from it; a text
// without the header section (a foreign file) gives an empty session.
Session parseSession(std::string_view text);

// $XDG_CONFIG_HOME/voltana/session.ini, ~/.config/voltana/session.ini when
// that is unset, empty or relative; empty when no home is known either.
std::string sessionPath();
// Writes through a temporary file in the same folder (flushed to the disk)
// and a rename, creating the folder; false when it could not, and then an
// existing file is left as it was.
bool saveSession(const std::string& path, const Session& session);
// A missing or unreadable file gives an empty session.
Session loadSession(const std::string& path);

}  // namespace vt::workbench
