// Adapters of the choice controls: combo boxes, check boxes, radio buttons,
// track bars, up-down buttons and progress bars.
#pragma once

#include <string>
#include <vector>

#include "controls/choice_controls.h"
#include "qtview/control_view.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QSlider;

namespace vt::qtview {

class ComboBoxView : public ControlView {
public:
    ComboBoxView(ViewHost& host, ComboBox& combo, QWidget* parent);

protected:
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Base; }
    // Fusion paints a drop-down list (no edit part) as a button.
    std::vector<QPalette::ColorRole> sameColorRoles() const override { return {QPalette::Button}; }
    TColor defaultColor() const override { return clWindow; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeEditable(bool editable);
    // A key typed into the edit part goes to the model, never to Qt.
    bool routeKey(QKeyEvent* key);
    // The model's highlighted part (or caret) in the focused edit part.
    void showSelection(QLineEdit* line);

    ComboBox& combo_;
    QComboBox* widget_;
    std::vector<std::string> shownItems_;
};

class CheckBoxView : public ControlView {
public:
    CheckBoxView(ViewHost& host, CheckBox& box, QWidget* parent);

protected:
    void syncContent() override;

private:
    CheckBox& box_;
    QCheckBox* widget_;
};

class RadioButtonView : public ControlView {
public:
    RadioButtonView(ViewHost& host, RadioButton& radio, QWidget* parent);

protected:
    void syncContent() override;

private:
    RadioButton& radio_;
    QRadioButton* widget_;
};

class TrackBarView : public ControlView {
public:
    TrackBarView(ViewHost& host, TrackBar& bar, QWidget* parent);

protected:
    void syncContent() override;

private:
    TrackBar& bar_;
    QSlider* widget_;
};

class UpDownView : public ControlView {
public:
    UpDownView(ViewHost& host, UpDown& upDown, QWidget* parent);

protected:
    void syncContent() override;

private:
    UpDown& upDown_;
};

class ProgressBarView : public ControlView {
public:
    ProgressBarView(ViewHost& host, ProgressBar& bar, QWidget* parent);

protected:
    void syncContent() override;

private:
    ProgressBar& bar_;
    QProgressBar* widget_;
};

}  // namespace vt::qtview
