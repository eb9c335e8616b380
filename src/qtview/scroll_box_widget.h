// A scroll box: a content area moved up by the scroll position, and a
// vertical scroll bar when the content is taller than the box.
#pragma once

#include <QWidget>

class QScrollBar;

namespace vt::qtview {

class ScrollBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit ScrollBoxWidget(QWidget* parent);
    QWidget* content() const { return content_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    void setScroll(int position, int contentHeight);

signals:
    // Whole wheel steps (120 units each) over the box while it has the focus.
    void wheeled(bool up, int steps);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QWidget* content_;
    QScrollBar* scrollBar_;
    int position_ = 0;
    int contentHeight_ = 0;
    int pendingDelta_ = 0;
};

}  // namespace vt::qtview
