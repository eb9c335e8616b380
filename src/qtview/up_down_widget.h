// An up-down control: two arrow buttons stacked (up above down) that repeat
// while held.
#pragma once

#include <QWidget>

class QToolButton;

namespace vt::qtview {

class UpDownWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpDownWidget(QWidget* parent);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void stepped(bool up);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace vt::qtview
