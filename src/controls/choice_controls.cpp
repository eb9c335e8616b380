#include "controls/choice_controls.h"

#include <algorithm>
#include <utility>

#include "controls/combo_typing.h"
#include "controls/failure.h"
#include "controls/form.h"

namespace vt {

ComboBox::ComboBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::ComboBox, form, parent, std::move(name)) {
    setColor(clWindow);
}

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    changed();
}

void ComboBox::addItem(const std::string& item) {
    items_.push_back(item);
    changed();
}

void ComboBox::clear() {
    items_.clear();
    itemIndex_ = -1;
    text_.clear();
    characters_ = 0;
    selStart_ = selLength_ = 0;
    changed();
}

void ComboBox::setItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    itemIndex_ = index;
    text_ = index >= 0 ? items_[static_cast<size_t>(index)] : std::string();
    characters_ = characterCount(text_);
    selStart_ = 0;
    selLength_ = characters_;
    changed();
}

void ComboBox::setText(const std::string& text) {
    if (text_ == text) return;
    Control::setText(text);
    characters_ = characterCount(text_);
}

void ComboBox::setSelection(int start, int length) {
    selStart_ = std::clamp(start, 0, characters_);
    selLength_ = std::clamp(length, 0, characters_ - selStart_);
    changed();
}

bool ComboBox::typeKey(const std::string& key) {
    // The text moves into the edit and back, never copied.
    ComboEdit edit{std::move(text_), selStart_, selLength_, itemIndex_};
    bool reported = false;
    try {
        reported = applyComboKey(items_, edit, characters_, key);
    } catch (...) {
        text_ = std::move(edit.text);  // left as it was
        throw;
    }
    text_ = std::move(edit.text);
    itemIndex_ = edit.itemIndex;
    setSelection(edit.selStart, edit.selLength);
    return reported;
}

void ComboBox::setStyle(ComboStyle style) {
    style_ = style;
    changed();
}

void ComboBox::setDropDownCount(int count) {
    dropDownCount_ = count;
    changed();
}

CheckBox::CheckBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::CheckBox, form, parent, std::move(name)) {}

void CheckBox::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed();
    fire(onClick);
}

RadioButton::RadioButton(Form* form, Control* parent, std::string name)
    : Control(ControlKind::RadioButton, form, parent, std::move(name)) {}

void RadioButton::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    changed();
    if (checked && parent()) {
        for (Control* sibling : parent()->children()) {
            if (sibling == this || sibling->kind() != ControlKind::RadioButton) continue;
            auto* radio = static_cast<RadioButton*>(sibling);
            if (radio->checked_) {
                radio->checked_ = false;
                radio->changed();
            }
        }
    }
    fire(onClick);
}

TrackBar::TrackBar(Form* form, Control* parent, std::string name)
    : Control(ControlKind::TrackBar, form, parent, std::move(name)) {}

void TrackBar::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    changed();
}

void TrackBar::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position_ == position) return;
    position_ = position;
    changed();
    fire(onChange);
}

void TrackBar::setOrientation(Orientation orientation) {
    orientation_ = orientation;
    changed();
}

UpDown::UpDown(Form* form, Control* parent, std::string name)
    : Control(ControlKind::UpDown, form, parent, std::move(name)) {}

void UpDown::setRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    changed();
}

void UpDown::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position_ == position) return;
    position_ = position;
    changed();
}

void UpDown::setIncrement(int increment) { increment_ = increment; }

void UpDown::setOrientation(Orientation orientation) {
    orientation_ = orientation;
    changed();
}

void UpDown::press(UpDownButton button) {
    const int before = position_;
    setPosition(position_ + (button == UpDownButton::Up ? increment_ : -increment_));
    if (position_ == before) return;
    if (onButton && !loading()) onButton(button);
}

ProgressBar::ProgressBar(Form* form, Control* parent, std::string name)
    : Control(ControlKind::ProgressBar, form, parent, std::move(name)) {}

void ProgressBar::setRange(int min, int max) {
    if (max < min) throw ControlRuleError("ProgressBar property out of range");
    min_ = min;
    max_ = max;
    position_ = std::clamp(position_, min_, max_);
    changed();
}

void ProgressBar::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position_ == position) return;
    position_ = position;
    changed();
}

}  // namespace vt
