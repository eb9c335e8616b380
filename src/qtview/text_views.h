// Adapters of the text controls: labels, edit fields, buttons, panels and the
// rich edit.
#pragma once

#include "controls/text_controls.h"
#include "qtview/control_view.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QPlainTextEdit;

namespace vt::qtview {

class PanelWidget;

class LabelView : public ControlView {
public:
    LabelView(ViewHost& host, Label& label, QWidget* parent);

protected:
    void syncGeometry() override;
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override;

private:
    Label& label_;
    QLabel* widget_;
};

class EditView : public ControlView {
public:
    EditView(ViewHost& host, Edit& edit, QWidget* parent);

protected:
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Base; }
    TColor defaultColor() const override { return clWindow; }
    QString cutText() const override;

private:
    Edit& edit_;
    QLineEdit* widget_;
};

class ButtonView : public ControlView {
public:
    ButtonView(ViewHost& host, Button& button, QWidget* parent);

protected:
    void syncContent() override;

private:
    QPushButton* widget_;
};

class PanelView : public ControlView {
public:
    PanelView(ViewHost& host, Panel& panel, QWidget* parent);

protected:
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Window; }

private:
    Panel& panel_;
    PanelWidget* widget_;
};

class RichEditView : public ControlView {
public:
    RichEditView(ViewHost& host, RichEdit& richEdit, QWidget* parent);

protected:
    void syncContent() override;
    std::optional<QPalette::ColorRole> colorRole() const override { return QPalette::Base; }
    TColor defaultColor() const override { return clWindow; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The user's edits reach the model when the focus leaves the text (a
    // click on a button takes it), not on every key: the text may be long.
    void takeUserText();
    // A long text goes in piece by piece, the window painting meanwhile.
    void fillInPieces(const std::string& text);

    RichEdit& richEdit_;
    QPlainTextEdit* widget_;
    std::string shownText_;
    bool edited_ = false;
    bool filling_ = false;
};

}  // namespace vt::qtview
