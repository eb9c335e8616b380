// The numeric keypad's decimal key types the program's decimal separator,
// the comma, into any text field, whatever the keyboard layout makes of it.
#pragma once

#include <QObject>

namespace vt::qtview {

class KeypadComma : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application; goes with `parent`.
    explicit KeypadComma(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vt::qtview
