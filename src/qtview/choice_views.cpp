#include "qtview/choice_views.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "controls/user_events.h"
#include "qtview/combo_box_widget.h"
#include "qtview/qt_convert.h"
#include "qtview/up_down_widget.h"

namespace vt::qtview {

namespace {

// Characters (code points) in the first `units` UTF-16 units of a text.
int characterPosition(const QString& text, int units) {
    return static_cast<int>(QStringView(text).left(units).toUcs4().size());
}

// UTF-16 units taken by the first `characters` code points of a text.
int unitPosition(const QString& text, int characters) {
    int units = 0;
    for (int i = 0; i < characters && units < text.size(); ++i)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// Ctrl or Meta with a key, except AltGr (Ctrl+Alt on some systems), which
// types letters such as "ą".
bool isShortcut(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool altGr =
        modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::AltModifier);
    return (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr;
}

// Enter works a check box or radio button the way Space does.
class EnterClicks : public QObject {
public:
    explicit EnterClicks(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

// A check box's or radio button's caption and state as the model holds them.
void showToggle(QAbstractButton& widget, const std::string& caption, bool checked) {
    const QString text = toQString(caption);
    if (widget.text() != text) widget.setText(text);
    widget.setChecked(checked);
}

}  // namespace

// ---- Combo box

ComboBoxView::ComboBoxView(ViewHost& host, ComboBox& combo, QWidget* parent)
    : ControlView(host, combo, new ComboBoxWidget(parent)),
      combo_(combo),
      widget_(static_cast<QComboBox*>(widget())) {
    widget_->setInsertPolicy(QComboBox::NoInsert);
    widget_->setDuplicatesEnabled(true);
    QObject::connect(widget_, &QComboBox::activated, this,
                     [this](int index) { userEvent([&] { user::choose(combo_, index); }); });
}

void ComboBoxView::makeEditable(bool editable) {
    if (widget_->isEditable() == editable) return;
    widget_->setEditable(editable);
    if (!editable) return;
    // The model completes typed text itself (a name box): no Qt completion.
    widget_->setCompleter(nullptr);
    widget_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // Typed keys reach the combo box, the focus widget, which hands them to
    // its line edit by a direct call that no filter on the line edit sees.
    widget_->installEventFilter(this);
    widget_->lineEdit()->installEventFilter(this);
}

void ComboBoxView::syncContent() {
    makeEditable(combo_.style() == ComboStyle::DropDown);
    if (combo_.items() != shownItems_) {
        shownItems_ = combo_.items();
        widget_->clear();
        QStringList items;
        items.reserve(static_cast<qsizetype>(shownItems_.size()));
        for (const std::string& item : shownItems_) items.append(toQString(item));
        widget_->addItems(items);
    }
    widget_->setMaxVisibleItems(std::max(combo_.dropDownCount(), 1));
    if (widget_->currentIndex() != combo_.itemIndex()) widget_->setCurrentIndex(combo_.itemIndex());
    if (widget_->isEditable()) {
        QLineEdit* line = widget_->lineEdit();
        const QString text = toQString(combo_.text());
        if (line->text() != text) line->setText(text);
        // The highlighted rest of a completed name. A line edit without the
        // focus shows no selection, as Qt's own do.
        if (line->hasFocus()) showSelection(line);
    }
}

void ComboBoxView::showSelection(QLineEdit* line) {
    const QString text = line->text();
    const int start = unitPosition(text, combo_.selStart());
    const int end = unitPosition(text, combo_.selStart() + combo_.selLength());
    if (end > start)
        line->setSelection(start, end - start);
    else
        line->setCursorPosition(start);
}

bool ComboBoxView::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the combo box is being destroyed its filter still
    // sees events, and it is no longer a combo box to ask.
    if (event->type() == QEvent::KeyPress && widget_->isEditable() &&
        (watched == widget_ || watched == widget_->lineEdit()))
        return routeKey(static_cast<QKeyEvent*>(event));
    return ControlView::eventFilter(watched, event);
}

bool ComboBoxView::routeKey(QKeyEvent* key) {
    // Edits that would change the text behind the model's back are swallowed.
    for (auto editing : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo,
                         QKeySequence::Redo, QKeySequence::Delete, QKeySequence::DeleteEndOfWord,
                         QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine})
        if (key->matches(editing)) return true;
    std::string keys;
    if (key->key() == Qt::Key_Backspace) {
        keys = "\b";
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        return true;
    } else if (isShortcut(*key)) {
        return false;  // select all, copy: Qt's own
    } else if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
        keys = toStd(key->text());
    } else {
        return false;  // navigation, selection, copy: Qt's own
    }
    // The caret and highlight are Qt's until a key arrives: the model types
    // where the user left them.
    const QLineEdit* line = widget_->lineEdit();
    const QString text = line->text();
    const int from = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int to = line->hasSelectedText() ? line->selectionEnd() : from;
    const int start = characterPosition(text, from);
    userEvent([&] {
        user::selectText(combo_, start, characterPosition(text, to) - start);
        user::typeKeys(combo_, keys);
    });
    return true;
}

// ---- Check box and radio button

CheckBoxView::CheckBoxView(ViewHost& host, CheckBox& box, QWidget* parent)
    : ControlView(host, box, new QCheckBox(parent)),
      box_(box),
      widget_(static_cast<QCheckBox*>(widget())) {
    // Qt has already toggled the box; the refresh puts back what the model says.
    QObject::connect(widget_, &QCheckBox::clicked, this,
                     [this] { userEvent([this] { user::click(box_); }); });
    new EnterClicks(widget_);
}

void CheckBoxView::syncContent() { showToggle(*widget_, box_.text(), box_.checked()); }

RadioButtonView::RadioButtonView(ViewHost& host, RadioButton& radio, QWidget* parent)
    : ControlView(host, radio, new QRadioButton(parent)),
      radio_(radio),
      widget_(static_cast<QRadioButton*>(widget())) {
    // The model unchecks the siblings.
    widget_->setAutoExclusive(false);
    QObject::connect(widget_, &QRadioButton::clicked, this,
                     [this] { userEvent([this] { user::click(radio_); }); });
    new EnterClicks(widget_);
}

void RadioButtonView::syncContent() { showToggle(*widget_, radio_.text(), radio_.checked()); }

// ---- Track bar

TrackBarView::TrackBarView(ViewHost& host, TrackBar& bar, QWidget* parent)
    : ControlView(host, bar, new QSlider(parent)),
      bar_(bar),
      widget_(static_cast<QSlider*>(widget())) {
    widget_->setTickPosition(QSlider::TicksBelow);
    widget_->setPageStep(1);
    QObject::connect(widget_, &QSlider::valueChanged, this,
                     [this](int position) { userEvent([&] { user::track(bar_, position); }); });
}

void TrackBarView::syncContent() {
    const bool vertical = bar_.orientation() == Orientation::Vertical;
    widget_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    // A vertical track bar has its minimum at the top.
    widget_->setInvertedAppearance(vertical);
    widget_->setInvertedControls(vertical);
    widget_->setRange(bar_.min(), bar_.max());
    // One tick per position, unless they would crowd closer than 4 pixels.
    const int length = vertical ? bar_.height() : bar_.width();
    const int range = std::max(bar_.max() - bar_.min(), 1);
    int interval = 1;
    while (length / (range / interval + 1) < 4 && interval < range) interval *= 2;
    widget_->setTickInterval(interval);
    widget_->setValue(bar_.position());
}

// ---- Up-down

UpDownView::UpDownView(ViewHost& host, UpDown& upDown, QWidget* parent)
    : ControlView(host, upDown, new UpDownWidget(parent)), upDown_(upDown) {
    QObject::connect(static_cast<UpDownWidget*>(widget()), &UpDownWidget::stepped, this,
                     [this](bool up) {
                         const UpDownButton button = up ? UpDownButton::Up : UpDownButton::Down;
                         userEvent([&] { user::upDown(upDown_, button); });
                     });
}

void UpDownView::syncContent() {
    static_cast<UpDownWidget*>(widget())->setHorizontal(upDown_.orientation() ==
                                                        Orientation::Horizontal);
}

// ---- Progress bar

ProgressBarView::ProgressBarView(ViewHost& host, ProgressBar& bar, QWidget* parent)
    : ControlView(host, bar, new QProgressBar(parent)),
      bar_(bar),
      widget_(static_cast<QProgressBar*>(widget())) {
    widget_->setTextVisible(false);
}

void ProgressBarView::syncContent() {
    // A bar taller than wide stands upright and fills from the bottom.
    widget_->setOrientation(bar_.height() > bar_.width() ? Qt::Vertical : Qt::Horizontal);
    // QProgressBar turns an empty range (min = max) into a busy animation; the
    // model's empty bar is simply empty.
    if (bar_.max() == bar_.min()) {
        widget_->setRange(0, 1);
        widget_->setValue(0);
        return;
    }
    widget_->setRange(bar_.min(), bar_.max());
    widget_->setValue(bar_.position());
}

}  // namespace vt::qtview
