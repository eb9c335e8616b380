#include "controls/text_controls.h"

namespace vt {

Edit::Edit(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Edit, form, parent, std::move(name)) {
    setColor(clWindow);
}

void Edit::setText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    changed();
    fire(onChange);
}

void Edit::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    changed();
}

void Edit::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed();
}

void Edit::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    changed();
}

Label::Label(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Label, form, parent, std::move(name)) {}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    changed();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    changed();
}

void Label::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    changed();
}

void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed();
}

Button::Button(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Button, form, parent, std::move(name)) {}

Panel::Panel(Form* form, Control* parent, std::string name)
    : Control(ControlKind::Panel, form, parent, std::move(name)) {}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    changed();
}

void Panel::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed();
}

RichEdit::RichEdit(Form* form, Control* parent, std::string name)
    : Control(ControlKind::RichEdit, form, parent, std::move(name)) {
    setColor(clWindow);
}

void RichEdit::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    text_ = joinLines([this] { keepResponsive(); });
    changed();
}

void RichEdit::addLine(const std::string& line) {
    if (!lines_.empty()) text_ += "\r\n";
    text_ += line;
    lines_.push_back(line);
    changed();
}

void RichEdit::clear() {
    if (lines_.empty()) return;
    lines_.clear();
    text_.clear();
    changed();
}

std::string RichEdit::joinedText() const { return joinLines({}); }

std::string RichEdit::joinLines(const std::function<void()>& meanwhile) const {
    if (lines_.empty()) return {};
    size_t size = 2 * (lines_.size() - 1);
    for (const auto& line : lines_) size += line.size();
    // Reserved once (not filled, which would touch the whole text before the
    // first call): a generated text can hold a million lines, and joining
    // them takes long enough to let the window repaint meanwhile.
    constexpr size_t kLinesBetweenCalls = size_t{1} << 14;
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) text += "\r\n";
        text += lines_[i];
        if (meanwhile && i % kLinesBetweenCalls == kLinesBetweenCalls - 1) meanwhile();
    }
    return text;
}

void RichEdit::setText(const std::string& text) {
    // Whole lines at a time: a generated text can hold a million of them.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start);
            break;
        }
        lines.emplace_back(text, start, end - start);
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    setLines(std::move(lines));
}

void RichEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    changed();
}

void RichEdit::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    changed();
}

void RichEdit::setMaxLength(long long maxLength) {
    maxLength_ = maxLength;
    changed();
}

}  // namespace vt
