#include "script/properties.h"

#include <algorithm>

#include "controls/utf8.h"
#include "script/tokens.h"

namespace vt::script {

namespace {

std::string boolText(bool value) { return value ? "true" : "false"; }

std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += items[i];
    }
    return out;
}

// The first COUNT characters (code points) of a UTF-8 text.
std::string utf8Prefix(const std::string& text, int count) {
    return text.substr(0, utf8ByteOffset(text, static_cast<size_t>(std::max(count, 0))));
}

std::vector<std::string> tabCaptions(const PageControl& notebook) {
    std::vector<std::string> captions;
    for (const TabSheet* sheet : notebook.sheets()) captions.push_back(sheet->text());
    return captions;
}

std::string canvasText(const Canvas& canvas) {
    std::vector<std::string> lines;
    for (const CanvasOp& op : canvas.ops()) lines.push_back(describe(op));
    return joined(lines, "\n");
}

// The captions of the labels inside a control, nested ones too, in the order
// the page created them: how a script reads a sheet's fixed texts, which no
// code names.
void collectLabelCaptions(const Control& c, std::vector<std::string>& captions) {
    for (const Control* child : c.children()) {
        if (child->kind() == ControlKind::Label) captions.push_back(child->text());
        collectLabelCaptions(*child, captions);
    }
}

// Properties every control answers.
std::optional<std::string> commonProperty(const Control& c, const std::string& p) {
    if (p == "hint") return c.hint();
    if (p == "color") return colorName(c.color());
    if (p == "fontcolor") return colorName(c.fontColor());
    if (p == "enabled") return boolText(c.enabled());
    if (p == "visible") return boolText(c.visible());
    if (p == "left") return std::to_string(c.left());
    if (p == "top") return std::to_string(c.top());
    if (p == "width") return std::to_string(c.width());
    if (p == "height") return std::to_string(c.height());
    if (p == "labels") {
        std::vector<std::string> captions;
        collectLabelCaptions(c, captions);
        return joined(captions, "|");
    }
    return std::nullopt;
}

std::optional<std::string> notebookProperty(const PageControl& notebook, const std::string& p) {
    const auto captions = tabCaptions(notebook);
    if (p == "items") return joined(captions, "|");
    if (p == "count") return std::to_string(captions.size());
    if (p == "index") return std::to_string(notebook.activeIndex());
    // The notebook's own text is the caption of the tab it shows.
    if (p == "text") {
        const auto index = static_cast<size_t>(notebook.activeIndex());
        return index < captions.size() ? captions[index] : std::string();
    }
    return std::nullopt;
}

std::optional<std::string> comboProperty(const ComboBox& combo, const std::string& p) {
    if (p == "items") return joined(combo.items(), "|");
    if (p == "count") return std::to_string(combo.items().size());
    if (p == "index") return std::to_string(combo.itemIndex());
    if (p == "seltext") {
        const std::string& text = combo.text();
        const std::string before = utf8Prefix(text, combo.selStart());
        return utf8Prefix(text.substr(before.size()), combo.selLength());
    }
    return std::nullopt;
}

// The number inside NAME[...] when P is NAME[number].
std::optional<int> indexedProperty(const std::string& p, const std::string& name) {
    const std::string prefix = name + "[";
    if (p.size() > prefix.size() + 1 && p.compare(0, prefix.size(), prefix) == 0 && p.back() == ']')
        return toInt(p.substr(prefix.size(), p.size() - prefix.size() - 1));
    return std::nullopt;
}

std::optional<std::string> gridProperty(const StringGrid& grid, const std::string& p) {
    if (p == "rows") return std::to_string(grid.rowCount());
    if (p == "cols") return std::to_string(grid.colCount());
    if (p == "col") return std::to_string(grid.col());
    if (p == "row") return std::to_string(grid.row());
    if (p == "fixedrows") return std::to_string(grid.fixedRows());
    if (p == "fixedcols") return std::to_string(grid.fixedCols());
    if (p == "editable") return boolText(grid.editable());
    if (auto col = indexedProperty(p, "colwidth")) return std::to_string(grid.colWidth(*col));
    // A whole column or row, its cells joined by "|".
    if (auto col = indexedProperty(p, "column")) {
        std::vector<std::string> cells;
        for (int row = 0; row < grid.rowCount(); ++row) cells.push_back(grid.cell(*col, row));
        return joined(cells, "|");
    }
    if (auto row = indexedProperty(p, "line")) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.colCount(); ++col) cells.push_back(grid.cell(col, *row));
        return joined(cells, "|");
    }
    return std::nullopt;
}

template <class Ranged>
std::optional<std::string> rangeProperty(const Ranged& control, const std::string& p) {
    if (p == "position") return std::to_string(control.position());
    if (p == "min") return std::to_string(control.min());
    if (p == "max") return std::to_string(control.max());
    return std::nullopt;
}

std::optional<std::string> kindProperty(const Control& c, const std::string& p) {
    switch (c.kind()) {
        case ControlKind::PageControl:
            return notebookProperty(static_cast<const PageControl&>(c), p);
        case ControlKind::ComboBox:
            return comboProperty(static_cast<const ComboBox&>(c), p);
        case ControlKind::StringGrid:
            return gridProperty(static_cast<const StringGrid&>(c), p);
        case ControlKind::TrackBar:
            return rangeProperty(static_cast<const TrackBar&>(c), p);
        case ControlKind::UpDown:
            return rangeProperty(static_cast<const UpDown&>(c), p);
        case ControlKind::ProgressBar:
            return rangeProperty(static_cast<const ProgressBar&>(c), p);
        case ControlKind::Edit:
            if (p == "readonly") return boolText(static_cast<const Edit&>(c).readOnly());
            return std::nullopt;
        case ControlKind::RichEdit: {
            const auto& rich = static_cast<const RichEdit&>(c);
            if (p == "readonly") return boolText(rich.readOnly());
            if (p == "count") return std::to_string(rich.lines().size());
            return std::nullopt;
        }
        case ControlKind::CheckBox:
            if (p == "checked") return boolText(static_cast<const CheckBox&>(c).checked());
            return std::nullopt;
        case ControlKind::RadioButton:
            if (p == "checked") return boolText(static_cast<const RadioButton&>(c).checked());
            return std::nullopt;
        case ControlKind::ScrollBox:
            if (p == "position")
                return std::to_string(static_cast<const ScrollBox&>(c).vertPosition());
            return std::nullopt;
        case ControlKind::Shape: {
            const auto& shape = static_cast<const Shape&>(c);
            if (p == "penwidth") return std::to_string(shape.penWidth());
            if (p == "pencolor") return colorName(shape.penColor());
            return std::nullopt;
        }
        case ControlKind::Image: {
            const auto& image = static_cast<const Image&>(c);
            if (p == "canvas") return canvasText(image.canvas());
            if (p == "picture") return image.picture();
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string kindWithArticle(ControlKind kind) {
    const std::string name = kindName(kind);
    const bool vowel = std::string("AEIOU").find(name.front()) != std::string::npos;
    return (vowel ? "an " : "a ") + name;
}

Reference parseReference(const std::string& text) {
    Reference ref;
    const size_t bracket = text.find('[');
    const size_t dot = text.find('.');
    if (bracket != std::string::npos && (dot == std::string::npos || bracket < dot)) {
        // NAME[C,R]
        const size_t comma = text.find(',', bracket);
        if (comma == std::string::npos || text.back() != ']' || comma > text.size() - 2)
            throw ScriptError(formatToken(text) + ": a cell is NAME[COL,ROW]");
        ref.name = text.substr(0, bracket);
        ref.col = toInt(text.substr(bracket + 1, comma - bracket - 1));
        ref.row = toInt(text.substr(comma + 1, text.size() - comma - 2));
        if (ref.col < 0 || ref.row < 0)
            throw ScriptError(formatToken(text) + ": cell numbers start at 0");
        ref.property = "cell";
    } else if (dot != std::string::npos) {
        ref.name = text.substr(0, dot);
        ref.property = text.substr(dot + 1);
    } else {
        ref.name = text;
        ref.property = "text";
    }
    if (ref.name.empty() || ref.property.empty())
        throw ScriptError(formatToken(text) + " is not NAME, NAME.PROPERTY or NAME[COL,ROW]");
    return ref;
}

std::optional<std::string> propertyText(const Control& control, const std::string& property) {
    if (auto value = kindProperty(control, property)) return value;
    if (property == "text") return control.text();
    return commonProperty(control, property);
}

std::string readReference(const Form& window, const ScriptedServices& services,
                          const Reference& reference) {
    if (reference.name == "clipboard" && !window.find("clipboard")) {
        if (reference.property != "text")
            throw ScriptError("unknown property " + reference.property + " of clipboard");
        return services.clipboard;
    }
    const Control* control = window.find(reference.name);
    if (!control) throw ScriptError("unknown control " + reference.name);
    if (reference.isCell()) {
        if (control->kind() != ControlKind::StringGrid)
            throw ScriptError(reference.name + " is " + kindWithArticle(control->kind()) +
                              ", not a grid");
        return static_cast<const StringGrid&>(*control).cell(reference.col, reference.row);
    }
    auto value = propertyText(*control, reference.property);
    if (!value)
        throw ScriptError("unknown property " + reference.property + " of " + reference.name +
                          " (" + kindName(control->kind()) + ")");
    return *value;
}

}  // namespace vt::script
