#include "qtview/snapshot_names.h"

namespace vt::qtview {

QString asciiFolded(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == u'ł')
            folded += u'l';
        else if (c == u'Ł')
            folded += u'L';
        else if (c.unicode() < 128 && c.isLetterOrNumber())
            folded += c;
        else
            folded += u'_';
    }
    return folded;
}

QString snapshotFileName(const QString& sheetName, const QString& caption) {
    return sheetName + u'_' + asciiFolded(caption) + QStringLiteral(".png");
}

}  // namespace vt::qtview
