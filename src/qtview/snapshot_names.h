// File names of page snapshots: "<sheet>_<caption>.png" with the caption
// folded to ASCII (Polish letters lose their marks, "ł" becomes "l") and every
// other character that is not a letter or digit written as "_".
#pragma once

#include <QString>

namespace vt::qtview {

QString asciiFolded(const QString& text);
QString snapshotFileName(const QString& sheetName, const QString& caption);

}  // namespace vt::qtview
