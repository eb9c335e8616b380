// The session: what the user left on every page, kept between runs.
//
// Captured from the window model: every edit field's text, every check box,
// radio button, combo box, track bar and up-down position, every notebook's
// current tab, the chosen catalogue types, the converter's settings (not its
// table) and the lists described as page inputs (the R/C value table). The
// view adds the window's position. Written as an INI text keyed by control
// name, atomically; read back leniently: whatever cannot be used (a damaged
// or foreign file, an unknown key, a value of the wrong kind or out of range)
// is skipped, never a failure. Restoring goes through the same setters a user
// reaches, so every page recalculates and shows its markers.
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

struct WindowPlace {
    int left = 0;
    int top = 0;
};

struct Session {
    // Control name → stored value, in the order they are restored.
    std::vector<std::pair<std::string, std::string>> values;
    std::optional<WindowPlace> place;
};

Session captureSession(const Form1& window);
// Puts SESSION back into WINDOW; what does not fit is skipped.
void restoreSession(Form1& window, const Session& session);

std::string sessionText(const Session& session);
// Never throws: a damaged text gives what could be read from it.
Session parseSession(std::string_view text);

// $XDG_CONFIG_HOME/voltana/session.ini, ~/.config/voltana/session.ini when
// unset; empty when neither is known.
std::string sessionPath();
// Writes through a temporary file and a rename; false when it could not.
bool saveSession(const std::string& path, const Session& session);
// A missing or unreadable file gives an empty session.
Session loadSession(const std::string& path);

}  // namespace vt::workbench
