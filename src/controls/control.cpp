#include "controls/control.h"

#include "controls/form.h"

namespace vt {

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Form:
            return "Form";
        case ControlKind::PageControl:
            return "PageControl";
        case ControlKind::TabSheet:
            return "TabSheet";
        case ControlKind::Panel:
            return "Panel";
        case ControlKind::Label:
            return "Label";
        case ControlKind::Edit:
            return "Edit";
        case ControlKind::Button:
            return "Button";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::RadioButton:
            return "RadioButton";
        case ControlKind::TrackBar:
            return "TrackBar";
        case ControlKind::UpDown:
            return "UpDown";
        case ControlKind::ProgressBar:
            return "ProgressBar";
        case ControlKind::Shape:
            return "Shape";
        case ControlKind::Image:
            return "Image";
        case ControlKind::StringGrid:
            return "StringGrid";
        case ControlKind::RichEdit:
            return "RichEdit";
        case ControlKind::ScrollBox:
            return "ScrollBox";
    }
    return "Control";
}

Control::Control(ControlKind kind, Form* form, Control* parent, std::string name)
    : kind_(kind), form_(form), parent_(parent), name_(std::move(name)) {
    if (parent_) parent_->children_.push_back(this);
}

Control::~Control() = default;

void Control::changed() {
    if (form_) form_->markDirty(*this);
}

bool Control::loading() const { return form_ && form_->loading(); }

void Control::keepResponsive() const {
    if (form_) form_->services().keepResponsive();
}

void Control::fire(const std::function<void()>& handler) const {
    if (handler && !loading()) handler();
}

void Control::setBounds(const Rect& bounds) {
    bounds_ = bounds;
    changed();
}

void Control::setLeft(int left) {
    if (bounds_.left == left) return;
    bounds_.left = left;
    changed();
}

void Control::setTop(int top) {
    if (bounds_.top == top) return;
    bounds_.top = top;
    changed();
}

void Control::setWidth(int width) {
    if (bounds_.width == width) return;
    bounds_.width = width;
    changed();
}

void Control::setHeight(int height) {
    if (bounds_.height == height) return;
    bounds_.height = height;
    changed();
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    changed();
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Control::setHint(const std::string& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    changed();
}

void Control::setColor(TColor color) {
    if (color_ == color) return;
    color_ = color;
    changed();
}

void Control::setFont(const Font& font) {
    font_ = font;
    changed();
}

void Control::setFontColor(TColor color) {
    if (font_.color == color) return;
    font_.color = color;
    changed();
}

void Control::setCursor(Cursor cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    changed();
}

void Control::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    changed();
}

void Control::setFocus() {
    if (form_) form_->requestFocus(*this);
}

}  // namespace vt
