#include "qtview/notebook_widget.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace vt::qtview {

namespace {
constexpr int kRowHeight = PageControl::kTabRowHeight;
}

NotebookWidget::NotebookWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
}

void NotebookWidget::setTabs(const QStringList& captions, const std::vector<std::vector<int>>& rows,
                             TabStyle style, TabPosition position, int leftTabWidth) {
    if (captions == captions_ && rows == rows_ && style == style_ && position == position_ &&
        leftTabWidth == leftTabWidth_)
        return;
    captions_ = captions;
    rows_ = rows;
    style_ = style;
    position_ = position;
    leftTabWidth_ = leftTabWidth;
    layoutTabs();
    update();
}

void NotebookWidget::setCurrentIndex(int index) {
    if (current_ == index) return;
    current_ = index;
    update();
}

void NotebookWidget::resizeEvent(QResizeEvent*) { layoutTabs(); }

void NotebookWidget::layoutTabs() {
    rects_.assign(static_cast<size_t>(captions_.size()), QRect());
    if (position_ == TabPosition::Left) {
        for (int i = 0; i < count(); ++i)
            rects_[static_cast<size_t>(i)] = QRect(0, i * kRowHeight, leftTabWidth_, kRowHeight);
        return;
    }
    const bool stretch = rows_.size() > 1;
    for (size_t r = 0; r < rows_.size(); ++r) {
        const auto& row = rows_[r];
        int natural = 0;
        for (int index : row) natural += tabWidth(captions_.value(index).toStdString());
        const int extra = stretch ? std::max(width() - natural, 0) : 0;
        const int tabs = static_cast<int>(row.size());
        int x = 0;
        for (int k = 0; k < tabs; ++k) {
            const int index = row[static_cast<size_t>(k)];
            if (index < 0 || index >= count()) continue;
            // The extra width is shared out evenly, the remainder to the first tabs.
            int w = tabWidth(captions_.value(index).toStdString());
            if (tabs > 0) w += extra / tabs + (k < extra % tabs ? 1 : 0);
            rects_[static_cast<size_t>(index)] =
                QRect(x, static_cast<int>(r) * kRowHeight, w, kRowHeight);
            x += w;
        }
    }
}

QRect NotebookWidget::tabRect(int index) const {
    if (index < 0 || index >= static_cast<int>(rects_.size())) return {};
    return rects_[static_cast<size_t>(index)];
}

int NotebookWidget::tabAt(const QPoint& point) const {
    for (size_t i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(point)) return static_cast<int>(i);
    return -1;
}

bool NotebookWidget::captionFits(int index) const {
    return fontMetrics().horizontalAdvance(caption(index)) + 2 * kCaptionPadding <=
           tabRect(index).width();
}

int NotebookWidget::rowOf(int index) const {
    for (size_t r = 0; r < rows_.size(); ++r)
        for (int i : rows_[r])
            if (i == index) return static_cast<int>(r);
    return -1;
}

QRect NotebookWidget::tabArea() const {
    if (position_ == TabPosition::Left) return QRect(0, 0, leftTabWidth_, height());
    return QRect(0, 0, width(), static_cast<int>(rows_.size()) * kRowHeight);
}

void NotebookWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = tabAt(event->position().toPoint());
    if (index >= 0) emit tabRequested(index);
}

void NotebookWidget::requestStep(int steps, bool wrap) {
    if (count() == 0) return;
    int index = current_ + steps;
    if (wrap)
        index = ((index % count()) + count()) % count();
    else
        index = std::clamp(index, 0, count() - 1);
    if (index != current_) emit tabRequested(index);
}

void NotebookWidget::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            requestStep(-1, false);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            requestStep(1, false);
            break;
        case Qt::Key_Home:
            requestStep(-current_, false);
            break;
        case Qt::Key_End:
            requestStep(count() - 1 - current_, false);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void NotebookWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(tabArea());
}

void NotebookWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(tabArea());
}

void NotebookWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    switch (style_) {
        case TabStyle::Tabs:
            paintTabs(painter);
            break;
        case TabStyle::Buttons:
            paintButtons(painter, false);
            break;
        case TabStyle::FlatButtons:
            paintButtons(painter, true);
            break;
    }
}

void NotebookWidget::paintTabs(QPainter& painter) {
    const bool left = position_ == TabPosition::Left;
    const QColor face = palette().color(QPalette::Window);
    const QColor outline = palette().color(QPalette::Mid);
    const QColor accent = palette().color(QPalette::Highlight);
    const QRect tabs = tabArea();

    // The page frame around the sheets.
    const QRect frame =
        left ? rect().adjusted(tabs.width(), 0, 0, 0) : rect().adjusted(0, tabs.height(), 0, 0);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    // Tabs not shown sit back 2 pixels and are a shade darker; the shown tab
    // has the page's colour, an accent line, and joins the page frame when it
    // is next to it (the last row, or the left column).
    const int lastRow = static_cast<int>(rows_.size()) - 1;
    for (int i = 0; i < count(); ++i) {
        const bool shown = i == current_;
        const bool joins = shown && (left || rowOf(i) == lastRow);
        QRect box = tabRect(i);
        if (!shown) box.adjust(left ? 2 : 0, left ? 0 : 2, 0, 0);
        if (joins) box.adjust(0, 0, left ? 1 : 0, left ? 0 : 1);
        painter.fillRect(box, shown ? face : face.darker(107));
        painter.setPen(outline);
        // The outline: the edge towards the page is left open when joined.
        painter.drawLine(box.topLeft(), left ? box.topRight() : box.bottomLeft());
        painter.drawLine(box.topLeft(), left ? box.bottomLeft() : box.topRight());
        painter.drawLine(left ? box.bottomLeft() : box.topRight(), box.bottomRight());
        if (!joins) painter.drawLine(left ? box.topRight() : box.bottomLeft(), box.bottomRight());
        if (shown) {
            const QRect mark = left ? QRect(box.left() + 1, box.top() + 1, 2, box.height() - 2)
                                    : QRect(box.left() + 1, box.top() + 1, box.width() - 2, 2);
            painter.fillRect(mark, accent);
        }
        paintCaption(painter, i, box);
    }
}

void NotebookWidget::paintButtons(QPainter& painter, bool flat) {
    for (int i = 0; i < count(); ++i) {
        const QRect box = tabRect(i).adjusted(1, 1, -1, -1);
        const bool shown = i == current_;
        const QRect captionBox = shown ? tabRect(i).translated(1, 1) : tabRect(i);
        if (flat) {
            if (shown) {
                qDrawShadePanel(&painter, box, palette(), true, 1,
                                &palette().brush(QPalette::Midlight));
            } else if (i + 1 < count() && tabRect(i + 1).top() == tabRect(i).top()) {
                // A separator between neighbouring flat buttons.
                const int x = tabRect(i).right();
                qDrawShadeLine(&painter, x, box.top() + 2, x, box.bottom() - 2, palette(), true);
            }
        } else {
            QStyleOptionButton button;
            button.initFrom(this);
            button.rect = box;
            button.state |=
                shown ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        }
        paintCaption(painter, i, captionBox);
    }
}

void NotebookWidget::paintCaption(QPainter& painter, int index, const QRect& box) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QRect inner = box.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
    // Cut only a caption that does not fit by the measure captionFits uses.
    QString text = caption(index);
    if (fontMetrics().horizontalAdvance(text) > inner.width())
        text = fontMetrics().elidedText(text, Qt::ElideRight, inner.width());
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
    if (index != current_ || !hasFocus()) return;
    // The focus mark: a dotted frame round the shown tab's caption, drawn
    // whenever the tab row has the focus (not only after the Tab key).
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.backgroundColor = palette().color(QPalette::Window);
    const int width = std::min(fontMetrics().horizontalAdvance(text) + 4, inner.width() + 2);
    mark.rect = QRect(0, 0, width, fontMetrics().height() + 2);
    mark.rect.moveCenter(box.center());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

}  // namespace vt::qtview
