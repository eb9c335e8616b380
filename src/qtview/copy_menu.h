// Results can be copied: a label or a read-only field gets a context menu
// with "Kopiuj" (the selection, or the whole text when nothing is selected)
// and "Zaznacz wszystko". Ctrl+C copies the selection (Qt's own keys).
#pragma once

class QLabel;
class QLineEdit;
class QMenu;
class QPoint;

namespace vt::qtview {

// Makes the label's text selectable with the mouse and offers the menu.
void offerCopy(QLabel& label);
// Offers the menu while the field is read-only; an editable field keeps
// Qt's own editing menu.
void offerCopy(QLineEdit& field);

// The menu itself, shown at a point of the widget (the context menu handler;
// tests call it to look at the menu).
QMenu* popUpCopyMenu(QLabel& label, const QPoint& at);
QMenu* popUpCopyMenu(QLineEdit& field, const QPoint& at);

}  // namespace vt::qtview
