// Controls that show or take text: edit fields, labels, buttons, panels and
// the rich edit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace vt {

// A one-line edit field. Setting a different text runs onChange at once,
// before setText returns; setting the same text does nothing.
class Edit : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Edit;
    Edit(Form* form, Control* parent, std::string name);

    void setText(const std::string& text) override;

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    int maxLength() const { return maxLength_; }  // 0: no limit
    void setMaxLength(int maxLength);

    std::function<void()> onChange;

private:
    bool readOnly_ = false;
    Alignment alignment_ = Alignment::Left;
    int maxLength_ = 0;
};

class Label : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Label;
    Label(Form* form, Control* parent, std::string name);

    // A transparent label shows its parent's background; color() is used only
    // when it is opaque.
    // An auto-sized label takes the size of its text (the view measures it);
    // its bounds give the top-left corner.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

private:
    bool autoSize_ = true;
    bool transparent_ = true;
    bool wordWrap_ = false;
    Alignment alignment_ = Alignment::Left;
};

class Button : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Button;
    Button(Form* form, Control* parent, std::string name);
};

enum class Bevel { None, Raised, Lowered };

// A panel: a container, and on some pages a clickable coloured tile.
class Panel : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::Panel;
    Panel(Form* form, Control* parent, std::string name);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

private:
    Bevel bevel_ = Bevel::Raised;
    Alignment alignment_ = Alignment::Center;
};

// A multi-line, usually read-only text box. Lines are kept without their
// line breaks; text() joins them with CR LF.
class RichEdit : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::RichEdit;
    RichEdit(Form* form, Control* parent, std::string name);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);
    void addLine(const std::string& line);
    void clear();
    std::string joinedText() const;
    void setText(const std::string& text) override;

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    long long maxLength() const { return maxLength_; }  // characters; 0: the control's default
    void setMaxLength(long long maxLength);

private:
    // The lines joined with CR LF, MEANWHILE called now and then.
    std::string joinLines(const std::function<void()>& meanwhile) const;

    std::vector<std::string> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    long long maxLength_ = 0;
};

}  // namespace vt
