// A combo box whose drop-down is made when it is first needed. Qt makes a
// combo box's drop-down (a popup window with a list view, its scroll bars and
// two scroll arrows) the moment the combo box's font is set, long before
// anyone opens it, and the window sets a font on every control. Here the font
// change waits while there is no drop-down, and Qt gets it, as it would have,
// just before the drop-down is first shown or the size is first asked for.
// Whatever else makes the drop-down earlier (Qt's wheel handling, a name box
// becoming editable) makes it as Qt always does.
#pragma once

#include <QComboBox>

namespace vt::qtview {

class ComboBoxWidget : public QComboBox {
public:
    explicit ComboBoxWidget(QWidget* parent) : QComboBox(parent) {}

    void showPopup() override;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool hasDropDown() const;
    // Hands Qt the font change it has not seen yet, if any.
    void applyWaitingFont();

    bool fontWaiting_ = false;
};

}  // namespace vt::qtview
