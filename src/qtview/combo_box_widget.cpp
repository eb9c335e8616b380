#include "qtview/combo_box_widget.h"

#include <QEvent>
#include <QFrame>

namespace vt::qtview {

void ComboBoxWidget::showPopup() {
    applyWaitingFont();
    QComboBox::showPopup();
}

QSize ComboBoxWidget::sizeHint() const {
    // Qt keeps the size hint until a font change clears it.
    const_cast<ComboBoxWidget*>(this)->applyWaitingFont();
    return QComboBox::sizeHint();
}

void ComboBoxWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        fontWaiting_ = !hasDropDown();
        // What every widget does with a new font; the drop-down's share waits.
        if (fontWaiting_) {
            QWidget::changeEvent(event);
            return;
        }
    }
    QComboBox::changeEvent(event);
}

bool ComboBoxWidget::hasDropDown() const {
    // The drop-down is the combo box's only child frame (the edit part of an
    // editable one is a line edit, not a frame).
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void ComboBoxWidget::applyWaitingFont() {
    if (!fontWaiting_) return;
    fontWaiting_ = false;
    QEvent change(QEvent::FontChange);
    QComboBox::changeEvent(&change);
}

}  // namespace vt::qtview
