#include "workbench/session_values.h"

#include <charconv>

#include "window/form1.h"
#include "workbench/ini_escape.h"

namespace vt::workbench {

namespace {

// The picture of Page::selector.
constexpr std::string_view kSelectorPicture = "selector.svg";

}  // namespace

const Control* pageOf(const Control& control) {
    const Control* c = control.parent();
    while (c && c->kind() != ControlKind::TabSheet) c = c->parent();
    return c;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool isParameterSelector(const Control& control) {
    return control.kind() == ControlKind::Image && control.onClick &&
           static_cast<const Image&>(control).picture() == kSelectorPicture;
}

std::string readOnlyFieldsBeside(const Form& window, const Control& selector) {
    const Control* page = pageOf(selector);
    std::string names;
    for (const Control* c : window.controls()) {
        if (c->kind() != ControlKind::Edit || !static_cast<const Edit*>(c)->readOnly() ||
            pageOf(*c) != page)
            continue;
        if (!names.empty()) names += ',';
        names += c->name();
    }
    return names;
}

std::vector<ListField> listFields(const Form1& window) {
    std::vector<ListField> lists;
    for (const auto& page : window.pages()) {
        const std::optional<PageCalculation> calculation = page->describe();
        if (!calculation) continue;
        for (const FieldDescription& field : calculation->fields) {
            if (!field.isList()) continue;
            Control* control = window.find(field.control);
            if (control && control->kind() == ControlKind::StringGrid)
                lists.push_back({static_cast<StringGrid*>(control), field.column});
        }
    }
    return lists;
}

std::vector<std::string> listValues(const StringGrid& grid, int column) {
    std::vector<std::string> values;
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        values.push_back(grid.cell(column, row));
    return values;
}

std::string encodeList(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        text += escapeIni(value);
        text += '\n';
    }
    return text;
}

std::optional<std::vector<std::string>> decodeList(std::string_view text) {
    if (!text.empty() && text.back() != '\n') return std::nullopt;
    std::vector<std::string> values;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        std::optional<std::string> value = unescapeIni(text.substr(0, end));
        if (!value || values.size() == kMaxListRows) return std::nullopt;
        values.push_back(std::move(*value));
        text.remove_prefix(end + 1);
    }
    return values;
}

}  // namespace vt::workbench
