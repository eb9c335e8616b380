#include "app/page.h"

#include "app/calculator.h"
#include "app/form1.h"

namespace vt {

namespace {
constexpr int kLabelHeight = 13;
}

Page::Page(Form1& window, Control& sheet) : window_(window), sheet_(sheet) {}

Edit& Page::edit(const std::string& name, Rect bounds, const std::string& text,
                 const std::string& hint, bool computed) {
    Edit& field = window_.add<Edit>(name, sheet_, bounds);
    field.setText(text);
    field.setHint(hint);
    setComputed(field, computed);
    return field;
}

Label& Page::label(const std::string& name, int x, int y, const std::string& text,
                   const std::string& hint) {
    Label& caption = window_.add<Label>(name, sheet_, {x, y, estimateTextWidth(text), kLabelHeight});
    caption.setText(text);
    caption.setHint(hint);
    return caption;
}

Label& Page::heading(int x, int y, const std::string& text) {
    Label& caption = label({}, x, y, text);
    Font font = caption.font();
    font.bold = true;
    caption.setFont(font);
    return caption;
}

Label& Page::marker(const std::string& name, int x, int y) {
    Label& flag = label(name, x, y, kMarkerCaption);
    Font font = flag.font();
    font.bold = true;
    font.color = clRed;
    flag.setFont(font);
    return flag;
}

Image& Page::picture(const std::string& name, Rect bounds, const std::string& resource,
                     const std::string& hint) {
    Image& image = window_.add<Image>(name, sheet_, bounds);
    image.setPicture(resource);
    image.setHint(hint);
    return image;
}

Image& Page::selectorImage(const std::string& name, Rect bounds, const std::string& hint) {
    Image& image = picture(name, bounds, "selector.svg", hint);
    image.setCursor(Cursor::HandPoint);
    return image;
}

Button& Page::hiddenButton(const std::string& name, std::function<void()> onClick) {
    Button& button = window_.add<Button>(name, sheet_, {0, 0, 75, 25});
    button.setText(name);
    button.setVisible(false);
    button.onClick = std::move(onClick);
    return button;
}

void Page::onChangeOfAll(std::initializer_list<Edit*> fields, const std::function<void()>& run) {
    for (Edit* field : fields) field->onChange = run;
}

}  // namespace vt
