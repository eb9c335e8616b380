#include "qtview/text_views.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "controls/user_events.h"
#include "qtview/copy_menu.h"
#include "qtview/panel_widget.h"
#include "qtview/qt_convert.h"
#include "qtview/text_alignment.h"

namespace vt::qtview {

// ---- Label

LabelView::LabelView(ViewHost& host, Label& label, QWidget* parent)
    : ControlView(host, label, new QLabel(parent)),
      label_(label),
      widget_(static_cast<QLabel*>(widget())) {
    widget_->setTextFormat(Qt::PlainText);
    widget_->setMargin(0);
    widget_->setIndent(0);
    routePointerEvents();
    // A label that reacts to the mouse is a button of its page; any other
    // may show a result, and results can be selected and copied.
    if (!clickable()) offerCopy(*widget_);
}

std::optional<QPalette::ColorRole> LabelView::colorRole() const {
    if (label_.transparent()) return std::nullopt;
    return QPalette::Window;
}

void LabelView::syncGeometry() {
    if (!label_.autoSize()) {
        ControlView::syncGeometry();
        return;
    }
    // The model gives the top-left corner; the text gives the size (a
    // word-wrapped label keeps its width and grows downwards).
    const Rect& b = label_.bounds();
    const QSize size =
        label_.wordWrap() ? QSize(b.width, widget_->heightForWidth(b.width)) : widget_->sizeHint();
    const QRect target(QPoint(b.left, b.top), size);
    if (widget_->geometry() != target) widget_->setGeometry(target);
}

void LabelView::syncContent() {
    const QString text = toQString(label_.text());
    const Qt::Alignment alignment = toQtAlignment(label_.alignment()) | Qt::AlignTop;
    if (widget_->alignment() != alignment) widget_->setAlignment(alignment);
    if (widget_->wordWrap() != label_.wordWrap()) widget_->setWordWrap(label_.wordWrap());
    if (widget_->autoFillBackground() == label_.transparent())
        widget_->setAutoFillBackground(!label_.transparent());
    if (widget_->text() != text) widget_->setText(text);
}

// ---- Edit

EditView::EditView(ViewHost& host, Edit& edit, QWidget* parent)
    : ControlView(host, edit, new QLineEdit(parent)),
      edit_(edit),
      widget_(static_cast<QLineEdit*>(widget())) {
    QObject::connect(widget_, &QLineEdit::textEdited, this, [this](const QString& text) {
        userEvent([&] { user::type(edit_, toStd(text)); });
    });
    offerCopy(*widget_);
}

void EditView::syncContent() {
    const QString text = toQString(edit_.text());
    if (widget_->text() != text) {
        widget_->setText(text);
        // A text longer than the field shows its beginning, unless the user
        // is typing in it.
        if (!widget_->hasFocus() || widget_->isReadOnly()) widget_->setCursorPosition(0);
    }
    // A read-only field keeps its colour (yellow results), only the caret goes.
    if (widget_->isReadOnly() != edit_.readOnly()) widget_->setReadOnly(edit_.readOnly());
    const Qt::Alignment alignment = toQtAlignment(edit_.alignment()) | Qt::AlignVCenter;
    if (widget_->alignment() != alignment) widget_->setAlignment(alignment);
    // Setting the limit lays the text out again: only when it changes.
    const int maxLength = edit_.maxLength() > 0 ? edit_.maxLength() : 32767;
    if (widget_->maxLength() != maxLength) widget_->setMaxLength(maxLength);
}

QString EditView::cutText() const {
    // QLineEdit keeps 2 pixels on either side of its text inside the frame.
    constexpr int kSideMargin = 2;
    const int frame = widget_->hasFrame() ? widget_->style()->pixelMetric(
                                                QStyle::PM_DefaultFrameWidth, nullptr, widget_)
                                          : 0;
    const QMargins margins = widget_->textMargins();
    const int room =
        widget_->width() - 2 * frame - margins.left() - margins.right() - 2 * kSideMargin;
    const QString text = widget_->text();
    return widget_->fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

// ---- Button

ButtonView::ButtonView(ViewHost& host, Button& button, QWidget* parent)
    : ControlView(host, button, new QPushButton(parent)),
      widget_(static_cast<QPushButton*>(widget())) {
    QObject::connect(widget_, &QPushButton::clicked, this,
                     [this] { userEvent([this] { user::click(control()); }); });
}

void ButtonView::syncContent() {
    const QString text = toQString(control().text());
    if (widget_->text() != text) widget_->setText(text);
}

// ---- Panel

PanelView::PanelView(ViewHost& host, Panel& panel, QWidget* parent)
    : ControlView(host, panel, new PanelWidget(parent)),
      panel_(panel),
      widget_(static_cast<PanelWidget*>(widget())) {
    routePointerEvents();
}

void PanelView::syncContent() {
    int frame = QFrame::NoFrame;
    if (panel_.bevel() == Bevel::Raised) frame = QFrame::Panel | QFrame::Raised;
    if (panel_.bevel() == Bevel::Lowered) frame = QFrame::Panel | QFrame::Sunken;
    if (widget_->frameStyle() != frame) widget_->setFrameStyle(frame);
    widget_->setCaption(toQString(panel_.text()));
    widget_->setCaptionAlignment(toQtAlignment(panel_.alignment()));
}

// ---- Rich edit

RichEditView::RichEditView(ViewHost& host, RichEdit& richEdit, QWidget* parent)
    : ControlView(host, richEdit, new QPlainTextEdit(parent)),
      richEdit_(richEdit),
      widget_(static_cast<QPlainTextEdit*>(widget())) {
    widget_->setUndoRedoEnabled(false);
    // Tab moves on to the next control, as in every other field.
    widget_->setTabChangesFocus(true);
    QObject::connect(widget_, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
    widget_->installEventFilter(this);
}

bool RichEditView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::FocusOut) takeUserText();
    return ControlView::eventFilter(watched, event);
}

void RichEditView::takeUserText() {
    if (!edited_ || filling_ || richEdit_.readOnly()) return;
    edited_ = false;
    // The raw text keeps no-break spaces, which the plain text would turn
    // into ordinary ones.
    QString text = widget_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    richEdit_.setText(toStd(text));
    shownText_ = richEdit_.text();
}

void RichEditView::fillInPieces(const std::string& text) {
    // Each piece is converted and inserted on its own, so no step holds the
    // window for long and no copy of the whole text is made here. Pieces end
    // after a line break, which keeps CR LF pairs and UTF-8 sequences whole.
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    constexpr qint64 kRepaintMs = 100;
    filling_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    widget_->clear();
    QTextCursor cursor(widget_->document());
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t breakAt = text.find('\n', std::min(text.size(), start + kPiece));
        const std::size_t end = breakAt == std::string::npos ? text.size() : breakAt + 1;
        QString piece = QString::fromUtf8(text.data() + start, static_cast<qsizetype>(end - start));
        piece.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        cursor.insertText(piece);
        start = end;
        if (sinceRepaint.elapsed() >= kRepaintMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceRepaint.start();
        }
    }
    widget_->moveCursor(QTextCursor::Start);
    QApplication::restoreOverrideCursor();
    filling_ = false;
}

void RichEditView::syncContent() {
    if (filling_) return;  // a repaint while a long text goes in
    widget_->setReadOnly(richEdit_.readOnly());
    widget_->setLineWrapMode(richEdit_.wordWrap() ? QPlainTextEdit::WidgetWidth
                                                  : QPlainTextEdit::NoWrap);
    if (richEdit_.text() == shownText_) return;
    shownText_ = richEdit_.text();
    constexpr std::size_t kLongText = std::size_t{1} << 20;
    if (shownText_.size() > kLongText) {
        fillInPieces(shownText_);
    } else {
        QString text = toQString(shownText_);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        widget_->setPlainText(text);
    }
    edited_ = false;
}

}  // namespace vt::qtview
