// The labels a container's widget draws itself. A window holds hundreds of
// labels, and each QLabel costs its creation, font, palette and size; most
// are captions the user only reads. So a label with no click or mouse-down
// handler gets no widget at first: the widget of its parent's child area (a
// tab sheet, panel, scroll box or the form) paints it, exactly as its QLabel
// would, below every child widget of that area. The first time the user comes
// near it (the pointer enters it, a press, a menu or tooltip request over
// it), or anything asks the host for its widget, the host builds its real
// LabelView (promotion), which takes over for good. A screen reader reads
// widgets: while one is active, every label has its widget.
#pragma once

#include <QAccessible>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

#include "controls/text_controls.h"

class QMouseEvent;
class QPaintEvent;

namespace vt::qtview {

class ViewHost;

// Whether the control can be painted by its parent until approached: a label
// that answers no click (one that does takes the focus, so it needs a
// widget), unless a screen reader is active.
bool paintable(const Control& control);

class PaintedLabels : public QObject, public QAccessible::ActivationObserver {
public:
    // Lives as a child object of AREA, whose events it watches.
    PaintedLabels(ViewHost& host, QWidget& area);
    ~PaintedLabels() override;
    PaintedLabels(const PaintedLabels&) = delete;
    PaintedLabels& operator=(const PaintedLabels&) = delete;

    QWidget& area() const { return area_; }

    // Draws the label, above the labels added before it (add them in the
    // model's order).
    void add(Label& label);
    // Reads the label again after the model changed it; repaints where it
    // was and where it is now.
    void refresh(const Label& label);
    // Stops drawing the label: its own widget takes over.
    void remove(const Label& label);
    // Where the label is drawn (hidden or not).
    QRect rectOf(const Label& label) const;
    // The labels drawn above BELOW (a sibling control before them in the
    // model's order) that RECT overlaps.
    std::vector<Label*> labelsOver(const QRect& rect, const Control& below) const;

    // A screen reader starting up: every label gets its widget.
    void accessibilityActiveChanged(bool active) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the label showed when last read: painting uses only this, so a
    // change the host has not yet passed on never shows half applied.
    struct Entry {
        Label* label = nullptr;
        int order = 0;  // among its siblings
        Font modelFont;
        bool fontRead = false;
        QFont font;
        QString text;
        bool textSet = false;  // a QLabel counts as text only once it had some
        int flags = 0;
        QRect rect;
        bool visible = false;
        bool enabled = false;
        bool opaque = false;
        TColor color = clBtnFace;
        TColor fontColor = clWindowText;
    };

    Entry* find(const Label& label);
    const Entry* find(const Label& label) const;
    void read(Entry& entry);
    void paint(const QPaintEvent& event);
    // The topmost shown label at a point of the area.
    Label* labelAt(const QPoint& at) const;
    // Promotes the label under the point, if any; returns its new widget.
    QWidget* promoteAt(const QPoint& at);
    // Promotes the label the pointer has come onto, and enters it.
    void enterAt(const QPointF& at, const QPointF& scene, const QPointF& global);
    // Hands an event on to a promoted label's widget.
    void send(QWidget* target, QEvent& event);
    bool forwardMouse(QMouseEvent& event, QWidget* target);
    bool approach(QEvent& event);

    ViewHost& host_;
    QWidget& area_;
    std::vector<Entry> entries_;
    bool areaTracksMouse_ = false;  // the area had mouse tracking of its own
    // A press promoted a label: the rest of that press goes to it.
    QPointer<QWidget> pressTarget_;
    bool forwarding_ = false;
};

}  // namespace vt::qtview
