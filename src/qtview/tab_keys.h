// Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp switch the tab of the
// notebook that holds the focus (the innermost one round the focused widget),
// going round at the ends.
#pragma once

class QWidget;

namespace vt::qtview {

void installTabSwitchKeys(QWidget& window);

}  // namespace vt::qtview
