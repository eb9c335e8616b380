// Restoring a session, step by step in the order workbench/session.h gives,
// each control through the setter and handler a user's action reaches.
#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "controls/utf8.h"
#include "window/form1.h"
#include "workbench/quiet_services.h"
#include "workbench/session.h"
#include "workbench/session_values.h"

namespace vt::workbench {

namespace {

// A selector whose mode does not come round after this many clicks has no
// mode that fits the stored value.
constexpr int kMostSelectorClicks = 16;

// While it lives, setting a text runs no change handler (as while the
// window is built).
class HandlersHeld {
public:
    explicit HandlersHeld(Form& window) : window_(window), was_(window.loading()) {
        window_.setLoading(true);
    }
    HandlersHeld(const HandlersHeld&) = delete;
    HandlersHeld& operator=(const HandlersHeld&) = delete;
    ~HandlersHeld() { window_.setLoading(was_); }

private:
    Form& window_;
    bool was_;
};

class Restore {
public:
    Restore(Form1& window, const Session& session) : window_(window) {
        for (const auto& [name, value] : session.values) values_[name] = value;  // last wins
    }

    void run() {
        each([](Control& c) { return c.kind() == ControlKind::PageControl; }, notebook);
        each([](Control& c) { return isChoice(c); }, choice);
        each(isParameterSelector, [this](Control& c, std::string_view v) { selector(c, v); });
        texts();
        each([](Control& c) { return c.kind() == ControlKind::StringGrid; },
             [this](Control& c, std::string_view v) { list(static_cast<StringGrid&>(c), v); });
        each([](Control& c) { return c.kind() == ControlKind::UpDown; }, upDown);
        // A handler of a later step (an up-down's) may have rewritten a field.
        texts();
    }

private:
    template <class Selects, class Apply>
    void each(Selects selects, Apply apply) {
        for (Control* c : window_.controls())
            if (selects(*c)) guarded(*c, [&](std::string_view value) { apply(*c, value); });
    }

    // Runs APPLY with the control's stored value, if there is one.
    template <class Apply>
    void guarded(const Control& control, Apply apply) {
        const auto found = values_.find(control.name());
        if (found != values_.end()) isolated([&] { apply(found->second); });
    }

    // A failure skips the one control it came from.
    template <class Work>
    static void isolated(Work work) {
        try {
            work();
        } catch (...) {}
    }

    static bool isChoice(const Control& c) {
        return c.kind() == ControlKind::CheckBox || c.kind() == ControlKind::RadioButton ||
               c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::TrackBar;
    }

    static void notebook(Control& control, std::string_view value) {
        auto& tabs = static_cast<PageControl&>(control);
        const std::optional<int> index = wholeNumber(value);
        if (index && *index >= 0 && *index < static_cast<int>(tabs.sheets().size()))
            tabs.setActiveIndex(*index);
    }

    static std::optional<bool> state(std::string_view value) {
        if (value == "1") return true;
        if (value == "0") return false;
        return std::nullopt;
    }

    static void choice(Control& control, std::string_view value) {
        switch (control.kind()) {
            case ControlKind::CheckBox:
                if (const auto checked = state(value))
                    static_cast<CheckBox&>(control).setChecked(*checked);
                break;
            case ControlKind::RadioButton:
                // The checked one of a group unchecks the others.
                if (state(value) == true) static_cast<RadioButton&>(control).setChecked(true);
                break;
            case ControlKind::TrackBar: {
                auto& bar = static_cast<TrackBar&>(control);
                const std::optional<int> position = wholeNumber(value);
                if (position && *position >= bar.min() && *position <= bar.max())
                    bar.setPosition(*position);
                break;
            }
            case ControlKind::ComboBox:
                combo(static_cast<ComboBox&>(control), value);
                break;
            default:
                break;
        }
    }

    // As the user's choice: the item, then the change handler.
    static void combo(ComboBox& combo, std::string_view value) {
        const auto& items = combo.items();
        std::optional<int> index;
        if (combo.style() == ComboStyle::DropDown) {
            const auto found = std::find(items.begin(), items.end(), value);
            if (found != items.end()) index = static_cast<int>(found - items.begin());
        } else {
            index = wholeNumber(value);
        }
        if (!index || *index < 0 || *index >= static_cast<int>(items.size())) return;
        // A name box may show a half-typed name over its chosen item.
        if (*index == combo.itemIndex() && combo.text() == items[static_cast<size_t>(*index)])
            return;
        combo.setItemIndex(*index);
        if (combo.onChange) combo.onChange();
    }

    // Clicks the selector until its page's read-only fields are the stored
    // ones, or until its modes have come round.
    void selector(Control& image, std::string_view value) {
        const std::string start = readOnlyFieldsBeside(window_, image);
        std::string now = start;
        for (int clicks = 0; now != value && clicks < kMostSelectorClicks; ++clicks) {
            image.onClick();
            now = readOnlyFieldsBeside(window_, image);
            if (now == start) break;
        }
    }

    // As typing: only into a field that takes typing, cut to its limit.
    // The fields of one page that share their change handler (the page's
    // calculation, bound to each of its inputs) are written together: all
    // but the last without it, and the handler runs once, over all of them,
    // where typing would have run it once a field.
    void texts() {
        struct Typed {
            Edit* edit;
            std::string text;
            std::pair<const Control*, std::type_index> handler;
        };
        std::vector<Typed> typed;
        each([](Control& c) { return c.kind() == ControlKind::Edit; },
             [&](Control& control, std::string_view value) {
                 auto& edit = static_cast<Edit&>(control);
                 std::string text(value);
                 if (edit.maxLength() > 0)
                     text.erase(utf8ByteOffset(text, static_cast<size_t>(edit.maxLength())));
                 if (edit.readOnly() || text == edit.text()) return;
                 typed.push_back({&edit,
                                  std::move(text),
                                  {pageOf(edit), std::type_index(edit.onChange.target_type())}});
             });
        std::map<std::pair<const Control*, std::type_index>, size_t> last;
        for (size_t i = 0; i < typed.size(); ++i) last.insert_or_assign(typed[i].handler, i);
        for (size_t i = 0; i < typed.size(); ++i) {
            Typed& field = typed[i];
            if (last.at(field.handler) == i) {
                isolated([&] { field.edit->setText(field.text); });
            } else {
                const HandlersHeld held(window_);
                field.edit->setText(field.text);
            }
        }
    }

    // A table restores only its column that a page describes as a list
    // input. The descriptions are asked for only when a table has a value.
    void list(StringGrid& grid, std::string_view value) {
        if (!lists_) lists_ = listFields(window_);
        for (const ListField& field : *lists_)
            if (field.grid == &grid) restoreList(field, value);
    }

    // The table takes as many data rows as values, a column numbering its
    // rows goes on numbering them, and the page hears of the last value as of
    // a cell the user typed.
    static void restoreList(const ListField& list, std::string_view value) {
        StringGrid& grid = *list.grid;
        const std::optional<std::vector<std::string>> values = decodeList(value);
        if (!values || values->empty() || !grid.editable() || list.column < grid.fixedCols() ||
            list.column >= grid.colCount() || *values == listValues(grid, list.column))
            return;
        std::vector<int> numbering;
        for (int col = 0; col < grid.fixedCols(); ++col)
            if (numbersRows(grid, col)) numbering.push_back(col);
        const int first = grid.fixedRows();
        grid.setRowCount(first + static_cast<int>(values->size()));
        for (size_t i = 0; i < values->size(); ++i) {
            const int row = first + static_cast<int>(i);
            grid.setCell(list.column, row, (*values)[i]);
            for (int col : numbering) grid.setCell(col, row, std::to_string(i + 1));
        }
        const int last = grid.rowCount() - 1;
        if (grid.onSetEditText) grid.onSetEditText(list.column, last, values->back());
    }

    static bool numbersRows(const StringGrid& grid, int col) {
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            if (grid.cellView(col, row) != std::to_string(row - grid.fixedRows() + 1)) return false;
        return grid.rowCount() > grid.fixedRows();
    }

    // As the user's arrows: the position, then the handler with the arrow
    // that points that way.
    static void upDown(Control& control, std::string_view value) {
        auto& arrows = static_cast<UpDown&>(control);
        const std::optional<int> position = wholeNumber(value);
        if (!position || *position < arrows.min() || *position > arrows.max() ||
            *position == arrows.position())
            return;
        const UpDownButton button =
            *position > arrows.position() ? UpDownButton::Up : UpDownButton::Down;
        arrows.setPosition(*position);
        if (arrows.onButton) arrows.onButton(button);
    }

    Form1& window_;
    std::unordered_map<std::string_view, std::string_view> values_;
    std::optional<std::vector<ListField>> lists_;
};

}  // namespace

void restoreSession(Form1& window, const Session& session) {
    try {
        const QuietScope quiet(window);
        // Restoring moves no keyboard focus: a request made on the way is
        // dropped, one made before stays.
        Control* focus = window.takeFocusRequest();
        Restore(window, session).run();
        window.takeFocusRequest();
        if (focus) window.requestFocus(*focus);
    } catch (...) {
        // Out of memory building the lookup: the window stays as it is.
    }
}

}  // namespace vt::workbench
