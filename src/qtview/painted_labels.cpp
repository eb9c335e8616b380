#include "qtview/painted_labels.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "qtview/control_view.h"
#include "qtview/qt_convert.h"
#include "qtview/text_alignment.h"
#include "qtview/view_host.h"

namespace vt::qtview {

namespace {

int orderAmongSiblings(const Control& control) {
    const auto& siblings = control.parent()->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &control) -
                            siblings.begin());
}

// The size an auto-sized label's QLabel takes (LabelView::syncGeometry): its
// size hint, or its height for the model's width when it wraps. QLabel
// measures without centring (no rounding twice), and a QLabel that never had
// any text is one average character by one line, or, wrapping, no height.
QSize autoSize(const Label& label, const QFont& font, const QString& text, bool textSet,
               int alignment) {
    const QFontMetrics metrics(font);
    const int width = label.bounds().width;
    if (!textSet)
        return label.wordWrap() ? QSize(width, 0)
                                : QSize(metrics.averageCharWidth(), metrics.lineSpacing());
    const int measure = alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    constexpr int kRoom = 2000;
    if (label.wordWrap())
        return {width, metrics.boundingRect(0, 0, width, kRoom, measure, text).height()};
    return metrics.boundingRect(0, 0, kRoom, kRoom, measure, text).size();
}

}  // namespace

bool paintable(const Control& control) {
    return control.kind() == ControlKind::Label && !control.onClick && !control.onMouseDown &&
           !QAccessible::isActive();
}

PaintedLabels::PaintedLabels(ViewHost& host, QWidget& area)
    : QObject(&area), host_(host), area_(area), areaTracksMouse_(area.hasMouseTracking()) {
    area.installEventFilter(this);
    // The pointer entering a label is what promotes it.
    area.setMouseTracking(true);
    QAccessible::installActivationObserver(this);
}

PaintedLabels::~PaintedLabels() {
    QAccessible::removeActivationObserver(this);
    host_.forgetPaintedLabels(*this);
}

void PaintedLabels::accessibilityActiveChanged(bool active) {
    if (!active) return;
    std::vector<Label*> labels;
    for (const Entry& entry : entries_) labels.push_back(entry.label);
    for (Label* label : labels) host_.widgetOf(*label);
}

PaintedLabels::Entry* PaintedLabels::find(const Label& label) {
    for (Entry& entry : entries_)
        if (entry.label == &label) return &entry;
    return nullptr;
}

const PaintedLabels::Entry* PaintedLabels::find(const Label& label) const {
    return const_cast<PaintedLabels*>(this)->find(label);
}

void PaintedLabels::read(Entry& entry) {
    const Label& label = *entry.label;
    if (!entry.fontRead || !sameFontShape(label.font(), entry.modelFont)) {
        // The font ControlView::syncFont gives a label's widget.
        entry.font = toQFont(label.font(), windowFont()).resolve(area_.font());
        entry.modelFont = label.font();
        entry.fontRead = true;
    }
    entry.text = toQString(label.text());
    entry.textSet = entry.textSet || !entry.text.isEmpty();
    // What LabelView sets on its QLabel, which also expands tabs.
    const Qt::LayoutDirection direction =
        entry.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int alignment = toQtAlignment(label.alignment()) | Qt::AlignTop | Qt::TextExpandTabs;
    if (label.wordWrap()) alignment |= Qt::TextWordWrap;
    alignment = QStyle::visualAlignment(direction, QFlag(alignment)).toInt();
    entry.flags = alignment | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                            : Qt::TextForceRightToLeft);
    const Rect& b = label.bounds();
    const QSize size = label.autoSize()
                           ? autoSize(label, entry.font, entry.text, entry.textSet, alignment)
                           : QSize(b.width, b.height);
    entry.rect = QRect(QPoint(b.left, b.top), size.expandedTo(QSize(0, 0)));
    entry.visible = label.visible();
    entry.enabled = label.enabled();
    entry.opaque = !label.transparent();
    entry.color = label.color();
    entry.fontColor = label.fontColor();
}

void PaintedLabels::add(Label& label) {
    Entry entry;
    entry.label = &label;
    entry.order = orderAmongSiblings(label);
    read(entry);
    if (entry.visible) area_.update(entry.rect);
    entries_.push_back(std::move(entry));
}

void PaintedLabels::refresh(const Label& label) {
    Entry* entry = find(label);
    if (!entry) return;
    const Entry before = *entry;
    read(*entry);
    const bool same = before.text == entry->text && before.font == entry->font &&
                      before.flags == entry->flags && before.rect == entry->rect &&
                      before.visible == entry->visible && before.enabled == entry->enabled &&
                      before.opaque == entry->opaque && before.color == entry->color &&
                      before.fontColor == entry->fontColor;
    if (same) return;
    if (before.visible) area_.update(before.rect);
    if (entry->visible) area_.update(entry->rect);
}

void PaintedLabels::remove(const Label& label) {
    const Entry* entry = find(label);
    if (!entry) return;
    if (entry->visible) area_.update(entry->rect);
    entries_.erase(entries_.begin() + (entry - entries_.data()));
    if (entries_.empty() && !areaTracksMouse_) area_.setMouseTracking(false);
}

QRect PaintedLabels::rectOf(const Label& label) const {
    const Entry* entry = find(label);
    return entry ? entry->rect : QRect();
}

std::vector<Label*> PaintedLabels::labelsOver(const QRect& rect, const Control& below) const {
    const int order = orderAmongSiblings(below);
    std::vector<Label*> over;
    for (const Entry& entry : entries_)
        if (entry.order > order && entry.rect.intersects(rect)) over.push_back(entry.label);
    return over;
}

void PaintedLabels::paint(const QPaintEvent& event) {
    QPainter painter(&area_);
    QStyle* style = area_.style();
    const QPalette areaPalette = area_.palette();
    const bool areaEnabled = area_.isEnabled();
    for (const Entry& entry : entries_) {
        if (!entry.visible || !event.region().intersects(entry.rect)) continue;
        // The palette the QLabel would have: its area's, with the colours
        // ControlView::syncPalette gives the label itself.
        QPalette palette = areaPalette;
        if (!entry.enabled) palette.setCurrentColorGroup(QPalette::Disabled);
        if (entry.fontColor != clWindowText)
            palette.setColor(QPalette::WindowText, toQColor(entry.fontColor));
        if (entry.opaque && entry.color != clBtnFace)
            palette.setColor(QPalette::Window, toQColor(entry.color));
        // Drawn as QLabel draws plain text, in the label's own coordinates
        // and within its rectangle.
        const QRect local(QPoint(0, 0), entry.rect.size());
        painter.save();
        painter.setClipRect(entry.rect);
        painter.translate(entry.rect.topLeft());
        if (entry.opaque) painter.fillRect(local, palette.brush(QPalette::Window));
        painter.setFont(entry.font);
        style->drawItemText(&painter, local, entry.flags, palette, areaEnabled && entry.enabled,
                            entry.text, QPalette::WindowText);
        painter.restore();
    }
}

Label* PaintedLabels::labelAt(const QPoint& at) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->visible && it->rect.contains(at)) return it->label;
    return nullptr;
}

QWidget* PaintedLabels::promoteAt(const QPoint& at) {
    Label* label = labelAt(at);
    return label ? host_.widgetOf(*label) : nullptr;
}

void PaintedLabels::enterAt(const QPointF& at, const QPointF& scene, const QPointF& global) {
    QWidget* target = promoteAt(at.toPoint());
    if (!target) return;
    // The pointer is over the new widget already: it is entered now (Qt
    // would tell it only with the next move).
    QEnterEvent entered(target->mapFrom(&area_, at), scene, global);
    send(target, entered);
}

void PaintedLabels::send(QWidget* target, QEvent& event) {
    // Ignored there, the event comes back to the area as Qt hands it to the
    // parents: it is then the area's own.
    const bool wasForwarding = std::exchange(forwarding_, true);
    QCoreApplication::sendEvent(target, &event);
    forwarding_ = wasForwarding;
}

bool PaintedLabels::forwardMouse(QMouseEvent& mouse, QWidget* target) {
    QMouseEvent forwarded(mouse.type(), target->mapFrom(&area_, mouse.position()),
                          mouse.scenePosition(), mouse.globalPosition(), mouse.button(),
                          mouse.buttons(), mouse.modifiers(), mouse.pointingDevice());
    send(target, forwarded);
    mouse.setAccepted(forwarded.isAccepted());
    return true;
}

bool PaintedLabels::approach(QEvent& event) {
    switch (event.type()) {
        case QEvent::Enter: {
            auto& enter = static_cast<QEnterEvent&>(event);
            enterAt(enter.position(), enter.scenePosition(), enter.globalPosition());
            return false;
        }
        case QEvent::MouseMove: {
            auto& mouse = static_cast<QMouseEvent&>(event);
            if (QWidget* target = pressTarget_) {
                if (mouse.buttons() == Qt::NoButton) pressTarget_ = nullptr;
                return forwardMouse(mouse, target);
            }
            enterAt(mouse.position(), mouse.scenePosition(), mouse.globalPosition());
            // Moves without a button reach the area only for its labels.
            return mouse.buttons() == Qt::NoButton && !areaTracksMouse_;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto& mouse = static_cast<QMouseEvent&>(event);
            QWidget* target =
                pressTarget_ ? pressTarget_.data() : promoteAt(mouse.position().toPoint());
            if (!target) return false;
            // The area holds the pointer until the release: the label gets
            // the rest of the press from here, as if it had been there.
            pressTarget_ = target;
            forwardMouse(mouse, target);
            if (target->focusPolicy() & Qt::ClickFocus) target->setFocus(Qt::MouseFocusReason);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto& mouse = static_cast<QMouseEvent&>(event);
            QWidget* target = pressTarget_;
            if (!target) return false;
            if (mouse.buttons() == Qt::NoButton) pressTarget_ = nullptr;
            return forwardMouse(mouse, target);
        }
        case QEvent::ContextMenu: {
            auto& menu = static_cast<QContextMenuEvent&>(event);
            QWidget* target = promoteAt(menu.pos());
            if (!target) return false;
            QContextMenuEvent forwarded(menu.reason(), target->mapFrom(&area_, menu.pos()),
                                        menu.globalPos(), menu.modifiers());
            send(target, forwarded);
            menu.setAccepted(forwarded.isAccepted());
            return true;
        }
        case QEvent::ToolTip: {
            auto& help = static_cast<QHelpEvent&>(event);
            QWidget* target = promoteAt(help.pos());
            // The move that started the tooltip's timer may have promoted the
            // label under the pointer already.
            if (!target) target = area_.childAt(help.pos());
            if (!target) return false;
            QHelpEvent forwarded(QEvent::ToolTip, target->mapFrom(&area_, help.pos()),
                                 help.globalPos());
            send(target, forwarded);
            help.setAccepted(forwarded.isAccepted());
            return true;
        }
        default:
            return false;
    }
}

bool PaintedLabels::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &area_) return false;
    if (event->type() != QEvent::Paint) return !forwarding_ && approach(*event);
    // The area paints itself first (background, frame, caption); its labels
    // go on top, below its child widgets, which are painted after it.
    static_cast<QObject&>(area_).event(event);
    paint(*static_cast<QPaintEvent*>(event));
    return true;
}

}  // namespace vt::qtview
