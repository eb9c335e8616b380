#include "workbench/quiet_services.h"

#include "app/libmath.h"

namespace vt::workbench {

MsgAnswer QuietServices::messageBox(const std::string&, const std::string&, MsgIcon,
                                    MsgButtons buttons) {
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

std::optional<std::string> QuietServices::openFileName(const std::string&) { return std::nullopt; }

std::optional<std::string> QuietServices::saveFileName(const std::string&, const std::string&) {
    return std::nullopt;
}

void QuietServices::setClipboardText(const std::string&) {}

QuietScope::QuietScope(Form& window)
    : window_(window), real_(window.services()), quiet_(real_), realMath_(mathServices()) {
    window_.replaceServices(quiet_);
    // The math box goes to whatever services the window set; a window that
    // set none keeps it skipped.
    if (realMath_) setMathServices(&quiet_);
}

QuietScope::~QuietScope() {
    window_.replaceServices(real_);
    setMathServices(realMath_);
}

}  // namespace vt::workbench
