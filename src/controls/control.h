// The base of every control of the window model: a named node in the control
// tree with bounds, flags, hint, colours and font. Controls are created and
// owned by their Form (Form::add); every change marks the control dirty so
// that the view, after each user event, re-reads only what changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/color.h"

namespace vt {

class Form;

enum class ControlKind {
    Form,
    PageControl,
    TabSheet,
    Panel,
    Label,
    Edit,
    Button,
    ComboBox,
    CheckBox,
    RadioButton,
    TrackBar,
    UpDown,
    ProgressBar,
    Shape,
    Image,
    StringGrid,
    RichEdit,
    ScrollBox
};

const char* kindName(ControlKind kind);

enum class MouseButton { Left, Right, Middle };
enum class Cursor { Default, HandPoint };
enum class Alignment { Left, Right, Center };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string family;  // empty: the window's font
    int size = 8;        // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TColor color = clWindowText;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    Form& form() const { return *form_; }

    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& bounds);
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Visible itself and every parent up to the form.
    bool showing() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint);

    // Background colour (a shape's fill).
    TColor color() const { return color_; }
    void setColor(TColor color);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    TColor fontColor() const { return font_.color; }
    void setFontColor(TColor color);

    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor);

    // Caption of labels, panels, buttons, check boxes, radio buttons and tab
    // sheets; the text of edits and combo boxes (Edit overrides setText to run
    // its change handler). Setting the current text again does nothing.
    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);

    // Asks the view to give this control the keyboard focus.
    void setFocus();

    // Click, for labels, panels, images, buttons, check boxes, radio buttons.
    std::function<void()> onClick;
    // Mouse press in the control's own pixel coordinates.
    std::function<void(MouseButton, int x, int y)> onMouseDown;

protected:
    Control(ControlKind kind, Form* form, Control* parent, std::string name);
    void changed();
    bool loading() const;
    // Lets the window repaint during long work inside a control.
    void keepResponsive() const;
    // Runs a handler unless the form is still being built.
    void fire(const std::function<void()>& handler) const;

    std::string text_;

private:
    friend class Form;
    ControlKind kind_;
    Form* form_;
    Control* parent_;
    std::string name_;
    std::vector<Control*> children_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
    TColor color_ = clBtnFace;
    Font font_;
    Cursor cursor_ = Cursor::Default;
    bool queuedAsDirty_ = false;  // while the control waits in the form's dirty list
};

}  // namespace vt
