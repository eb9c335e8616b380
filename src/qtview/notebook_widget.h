// A notebook that shows its tabs the way the window model laid them out: in
// rows (row 0 at the top, PageControl::kTabRowHeight high each; when there
// are several rows, the tabs of a row are stretched to fill its width) or in
// a column on the left. Qt's tab bar cannot wrap, hence this widget. It only
// draws and reports the tab the user asks for (a press, or the arrow keys
// while the tab row has the focus); the page area belongs to the tab sheets.
// It takes the focus with Tab and with a click, and marks the shown tab's
// caption while it has it.
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "controls/containers.h"

namespace vt::qtview {

class NotebookWidget : public QWidget {
    Q_OBJECT
public:
    // Room kept between a caption and the sides of its tab.
    static constexpr int kCaptionPadding = 2;

    explicit NotebookWidget(QWidget* parent);

    void setTabs(const QStringList& captions, const std::vector<std::vector<int>>& rows,
                 TabStyle style, TabPosition position, int leftTabWidth);
    void setCurrentIndex(int index);
    int currentIndex() const { return current_; }
    int count() const { return static_cast<int>(captions_.size()); }
    QString caption(int index) const { return captions_.value(index); }

    QRect tabRect(int index) const;
    int tabAt(const QPoint& point) const;
    // Whether the caption fits inside its tab, padding included.
    bool captionFits(int index) const;

    // Asks for the tab `steps` away from the shown one, going round at the
    // ends when `wrap` (Ctrl+Tab), stopping there otherwise (arrow keys).
    void requestStep(int steps, bool wrap);

signals:
    // The user asks for a tab: a press on it, or a key.
    void tabRequested(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutTabs();
    int rowOf(int index) const;
    QRect tabArea() const;
    void paintTabs(QPainter& painter);
    void paintButtons(QPainter& painter, bool flat);
    void paintCaption(QPainter& painter, int index, const QRect& box);

    QStringList captions_;
    std::vector<std::vector<int>> rows_;
    TabStyle style_ = TabStyle::Tabs;
    TabPosition position_ = TabPosition::Top;
    int leftTabWidth_ = 0;
    int current_ = 0;
    std::vector<QRect> rects_;
};

}  // namespace vt::qtview
