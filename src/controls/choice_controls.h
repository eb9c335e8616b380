// Controls that hold a choice or a position: combo boxes, check boxes, radio
// buttons, track bars, up-down buttons and progress bars.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace vt {

enum class ComboStyle { DropDown, DropDownList };

// A combo box. Selecting an item by program raises no event; the user's
// choice (user::choose) and typing (user::typeKeys) run onChange. An editable
// one (DropDown) completes typed names from its items (controls/combo_typing.h).
class ComboBox : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::ComboBox;
    ComboBox(Form* form, Control* parent, std::string name);

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(const std::string& item);
    void clear();

    int itemIndex() const { return itemIndex_; }
    // Selects an item (-1: none) and shows its text, all of it highlighted;
    // no event.
    void setItemIndex(int index);

    // The highlighted part of the edit part, in characters; the caret stands
    // at its end.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    // The user moves the caret or highlights a part (kept within the text).
    void setSelection(int start, int length);
    // A key the user types, by the name-box rules (controls/combo_typing.h),
    // applied to the text where it stands; no event. Returns whether the key
    // is a change that onChange hears of.
    bool typeKey(const std::string& key);

    // As for every control; the box counts the new text's characters.
    void setText(const std::string& text) override;

    ComboStyle style() const { return style_; }
    void setStyle(ComboStyle style);
    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int count);

    std::function<void()> onChange;
    // A key typed into an editable combo box, before it changes the text; the
    // handler may replace the key (an empty key swallows it).
    std::function<void(std::string& key)> onKeyPress;

private:
    std::vector<std::string> items_;
    // Characters of the text, kept so that a key typed at the end of a long
    // text does not count it again.
    int characters_ = 0;
    int itemIndex_ = -1;
    int selStart_ = 0;
    int selLength_ = 0;
    ComboStyle style_ = ComboStyle::DropDown;
    int dropDownCount_ = 8;
};

// A check box: setting a different state, by program or by the user, runs onClick.
class CheckBox : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::CheckBox;
    CheckBox(Form* form, Control* parent, std::string name);

    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    bool checked_ = false;
};

// A radio button: checking it unchecks the radio buttons of the same parent;
// a change of its own state runs its onClick.
class RadioButton : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::RadioButton;
    RadioButton(Form* form, Control* parent, std::string name);

    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    bool checked_ = false;
};

enum class Orientation { Horizontal, Vertical };

// A track bar: moving to a different position, by program or by the user,
// runs onChange. Positions are kept between min and max.
class TrackBar : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::TrackBar;
    TrackBar(Form* form, Control* parent, std::string name);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setRange(int min, int max);
    void setPosition(int position);
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);

    std::function<void()> onChange;

private:
    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    Orientation orientation_ = Orientation::Horizontal;
};

enum class UpDownButton { Up, Down };

// An up-down control: a press moves the position by its increment within
// min..max and then runs onButton with the button pressed. A press at the end
// of the range it points to moves nothing and runs nothing. Vertical arrows
// (up above down) unless set horizontal (down on the left, up on the right).
class UpDown : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::UpDown;
    UpDown(Form* form, Control* parent, std::string name);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    int increment() const { return increment_; }
    void setRange(int min, int max);
    void setPosition(int position);
    void setIncrement(int increment);
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);
    void press(UpDownButton button);

    std::function<void(UpDownButton)> onButton;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    Orientation orientation_ = Orientation::Vertical;
};

// A progress bar: a position shown within min..max. A range whose maximum is
// below its minimum is refused with a ControlRuleError (a Failure, so a
// calculation that sets it shows its marker) and changes nothing.
class ProgressBar : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::ProgressBar;
    ProgressBar(Form* form, Control* parent, std::string name);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setRange(int min, int max);
    void setPosition(int position);

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

}  // namespace vt
