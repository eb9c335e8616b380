// Saving the generated text: UTF-8, every line ended by CR LF. The text goes
// to a new file beside the target, which then replaces the target in one
// step, so a write that fails halfway leaves the old file whole. A symbolic
// link is written through: its target is replaced and the link stays. A file
// the user may not write, or that is read-only, is not replaced.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "csvtool/progress.h"

namespace vt::csv {

// Nothing when the file was written; otherwise why it was not.
std::optional<std::string> saveText(const std::string& path, const std::vector<std::string>& lines,
                                    const Progress& progress = {});

}  // namespace vt::csv
