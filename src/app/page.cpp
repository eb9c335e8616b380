#include "app/page.h"

#include <algorithm>

namespace vt {

namespace {
constexpr int kLabelHeight = 13;
}  // namespace

Font FontChange::appliedTo(Font font) const {
    if (family_) font.family = *family_;
    if (size_) font.size = *size_;
    if (color_) font.color = *color_;
    font.bold = font.bold || bold_;
    font.italic = font.italic || italic_;
    font.underline = font.underline || underline_;
    return font;
}

void restyle(Control& control, const FontChange& change) {
    control.setFont(change.appliedTo(control.font()));
}

Page::Page(Form& window, Control& sheet) : window_(window), sheet_(sheet) {}

Page::~Page() = default;

bool Page::markerShown() const {
    // clearMarker() empties the caption; showMarker() writes "!!!" again.
    return std::any_of(markers_.begin(), markers_.end(), [](const Label* marker) {
        return marker->visible() && !marker->text().empty();
    });
}

void Page::resetSelectors() {
    for (auto& selector : selectors_) selector->reset();
}

Edit& Page::inputField(const std::string& name, Rect bounds, const std::string& text,
                       const std::string& hint) {
    return inputField(sheet_, name, bounds, text, hint);
}

Edit& Page::inputField(Control& parent, const std::string& name, Rect bounds,
                       const std::string& text, const std::string& hint) {
    Edit& field = addInside<Edit>(parent, name, bounds);
    field.setText(text);
    field.setHint(hint);
    setComputed(field, false);
    return field;
}

Edit& Page::resultField(const std::string& name, Rect bounds, const std::string& text,
                        const std::string& hint) {
    Edit& field = inputField(name, bounds, text, hint);
    setComputed(field, true);
    return field;
}

Label& Page::label(const std::string& name, int x, int y, const std::string& text,
                   const std::string& hint) {
    return label(sheet_, name, x, y, text, hint);
}

Label& Page::label(Control& parent, const std::string& name, int x, int y, const std::string& text,
                   const std::string& hint) {
    Label& caption = addInside<Label>(parent, name, {x, y, estimateTextWidth(text), kLabelHeight});
    caption.setText(text);
    caption.setHint(hint);
    return caption;
}

Label& Page::fixedLabel(const std::string& name, Rect bounds, const std::string& text) {
    Label& caption = label(name, bounds.left, bounds.top, text);
    caption.setAutoSize(false);
    caption.setBounds(bounds);
    return caption;
}

Label& Page::heading(int x, int y, const std::string& text) {
    Label& caption = label({}, x, y, text);
    restyle(caption, FontChange().bold());
    if (heading_.empty()) heading_ = text;
    return caption;
}

Label& Page::marker(const std::string& name, int x, int y) {
    Label& flag = label(name, x, y, kMarkerCaption);
    restyle(flag, FontChange().bold().color(clRed));
    markers_.push_back(&flag);
    return flag;
}

Image& Page::picture(const std::string& name, Rect bounds, const std::string& resource,
                     const std::string& hint) {
    Image& image = add<Image>(name, bounds);
    image.setPicture(resource);
    image.setHint(hint);
    return image;
}

CheckBox& Page::checkBox(const std::string& name, Rect bounds, const std::string& caption,
                         bool checked) {
    CheckBox& box = add<CheckBox>(name, bounds);
    box.setText(caption);
    box.setChecked(checked);
    return box;
}

RadioButton& Page::radioButton(Control& parent, const std::string& name, Rect bounds,
                               const std::string& caption, bool checked) {
    RadioButton& radio = addInside<RadioButton>(parent, name, bounds);
    radio.setText(caption);
    radio.setChecked(checked);
    return radio;
}

Button& Page::hiddenButton(const std::string& name, Rect bounds) {
    Button& button = add<Button>(name, bounds);
    button.setText(name);
    button.setVisible(false);
    return button;
}

ComboBox& Page::presetPicker(const std::string& name, Rect bounds, std::vector<std::string> items,
                             Edit& target, std::vector<std::string> values) {
    ComboBox& list = add<ComboBox>(name, bounds);
    list.setStyle(ComboStyle::DropDownList);
    list.setItems(std::move(items));
    list.onChange = [&list, &target, values = std::move(values)] {
        const int index = list.itemIndex();
        if (index >= 0 && static_cast<std::size_t>(index) < values.size())
            target.setText(values[static_cast<std::size_t>(index)]);
        target.setFocus();
    };
    return list;
}

ComboBox& Page::presetPicker(const std::string& name, Rect bounds, std::span<const Preset> presets,
                             Edit& target) {
    std::vector<std::string> items, values;
    for (const Preset& preset : presets) {
        items.emplace_back(preset.item);
        values.emplace_back(preset.value);
    }
    return presetPicker(name, bounds, std::move(items), target, std::move(values));
}

ParameterSelector& Page::selector(const std::string& imageName, Rect bounds,
                                  std::vector<Edit*> cycle,
                                  std::vector<std::vector<Edit*>> computedByMode,
                                  std::function<void()> onClick, const std::string& hint) {
    Image& image = picture(imageName, bounds, "selector.svg", hint);
    image.setCursor(Cursor::HandPoint);
    image.onClick = std::move(onClick);
    selectors_.push_back(
        std::make_unique<ParameterSelector>(std::move(cycle), std::move(computedByMode)));
    return *selectors_.back();
}

void Page::calculation(const std::string& buttonName, std::initializer_list<Edit*> fields,
                       const std::function<void()>& run) {
    hiddenButton(buttonName).onClick = run;
    for (Edit* field : fields) field->onChange = run;
}

}  // namespace vt
