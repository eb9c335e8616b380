// An up-down control: two arrow buttons that repeat while held, stacked (up
// above down) or side by side (down on the left, up on the right).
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
    void setHorizontal(bool horizontal);

signals:
    void stepped(bool up);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    bool horizontal_ = false;
};

}  // namespace vt::qtview
