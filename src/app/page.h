// The base of every page object: the window and the tab sheet it fills, and
// short ways to create the page's controls with their form values.
//
// The page idiom, which every page follows:
// - A page is one file pair (or one pair per small group of pages) under its
//   topic folder, and one line in the window's page table.
// - The constructor creates the page's controls top to bottom as the form
//   lists them, with their form values, and binds the handlers; it is the
//   only place that names a control. Afterwards the page reaches its controls
//   only through the pointers it kept.
// - Those pointers have meaningful names and a comment giving the form name
//   and the unit: `Edit* v1_ = nullptr;  // Edit7, V1 [V]`. Controls nothing
//   refers to after the constructor are not kept.
// - Input and result fields come from inputField() and resultField(); a
//   parameter selector from selector(), which the page owns, so that the
//   start-up resets it through resetSelectors(); the calculation is bound to
//   its hidden button and to the change of every field by calculation().
// - Handlers keep the form's names (But_dzielnikClick, Image16Click, …) and
//   are private; what the window's start-up calls is public.
// - The arithmetic of a page lives in plain functions beside it (a
//   `*_formulas.h` pair), tested by tables; the page's script checks the
//   wiring and one case per mode.
// - A calculator page describes its fields and offers its calculation as one
//   call over SI values (describe(), app/page_fields.h), built on the same
//   formulas its handlers call.
// - A catalogue page names the lists where the user picks a part type
//   (partLists()), so that the finder can offer every type and choose it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/calculator.h"
#include "app/chosen_part.h"
#include "app/page_fields.h"
#include "controls/all.h"

namespace vt {

// The font properties to change, the others kept:
// restyle(title, FontChange().bold().color(clNavy)).
class FontChange {
public:
    FontChange& family(std::string name) {
        family_ = std::move(name);
        return *this;
    }
    FontChange& size(int points) {
        size_ = points;
        return *this;
    }
    FontChange& bold() {
        bold_ = true;
        return *this;
    }
    FontChange& italic() {
        italic_ = true;
        return *this;
    }
    FontChange& underline() {
        underline_ = true;
        return *this;
    }
    FontChange& color(TColor color) {
        color_ = color;
        return *this;
    }

    Font appliedTo(Font font) const;

private:
    std::optional<std::string> family_;
    std::optional<int> size_;
    std::optional<TColor> color_;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

// Changes some of a control's font properties.
void restyle(Control& control, const FontChange& change);

// One line of a preset list: what the list shows, and the text picking it
// writes into the list's field.
struct Preset {
    const char* item;
    const char* value;
};

inline constexpr const char* kSelectorHint = "Wybór parametru do obliczenia";

class Page {
public:
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page();

    // Start-up: every parameter selector of the page back to its first mode
    // (the form's colours already match it).
    void resetSelectors();

    // A calculator page's fields and its calculation as one pure call
    // (app/page_fields.h); nothing for the other pages. The mode the page
    // shows now is the one whose results are the described fields that are
    // read-only now.
    virtual std::optional<PageCalculation> describe() const { return std::nullopt; }

    // Where a catalogue page's user picks a part type: its name boxes (their
    // items are the types) and its tables (the first cell of every row below
    // the titles), in the order they stand on the page; nothing for the other
    // pages.
    virtual std::vector<Control*> partLists() const { return {}; }

    // What a catalogue page's user has chosen: one part per list of
    // partLists(), in the same order; nothing for the other pages.
    virtual std::vector<ChosenPart> chosenParts() const { return {}; }

    // Whether one of the page's "!!!" markers (marker()) is up now.
    bool markerShown() const;

    // The text of the page's first heading(); empty when it has none.
    const std::string& headingText() const { return heading_; }

protected:
    Page(Form& window, Control& sheet);

    Form& window() const { return window_; }
    Control& sheet() const { return sheet_; }

    // A control of any kind on the page's sheet, for kinds without a helper.
    template <class T>
    T& add(const std::string& name, Rect bounds) {
        return window_.add<T>(name, sheet_, bounds);
    }
    // A control inside another control of the page (a panel, a scroll box).
    template <class T>
    T& addInside(Control& parent, const std::string& name, Rect bounds) {
        return window_.add<T>(name, parent, bounds);
    }

    // An input field: white and editable.
    Edit& inputField(const std::string& name, Rect bounds, const std::string& text,
                     const std::string& hint = {});
    // The same inside another control of the page (a panel, a scroll box).
    Edit& inputField(Control& parent, const std::string& name, Rect bounds, const std::string& text,
                     const std::string& hint = {});
    // A result field: yellow and read-only.
    Edit& resultField(const std::string& name, Rect bounds, const std::string& text,
                      const std::string& hint = {});
    // An auto-sized static or result label at (x, y); an empty name for
    // texts no code refers to.
    Label& label(const std::string& name, int x, int y, const std::string& text,
                 const std::string& hint = {});
    // The same inside another control of the page (a panel, a scroll box).
    Label& label(Control& parent, const std::string& name, int x, int y, const std::string& text,
                 const std::string& hint = {});
    // A label of fixed size (auto-size off) filling `bounds`; wrapped,
    // aligned or restyled by the caller where the form says so.
    Label& fixedLabel(const std::string& name, Rect bounds, const std::string& text);
    // A heading in bold.
    Label& heading(int x, int y, const std::string& text);
    // The page's red bold "!!!" error marker, hint display on.
    Label& marker(const std::string& name, int x, int y);
    // A picture from the program's artwork (assets/<resource>).
    Image& picture(const std::string& name, Rect bounds, const std::string& resource,
                   const std::string& hint = {});
    // A check box with its caption and state.
    CheckBox& checkBox(const std::string& name, Rect bounds, const std::string& caption,
                       bool checked);

    // A drop-down list of presets beside its field: picking item i writes
    // values[i] into `target` (which then recalculates by its own change) and
    // moves the keyboard focus there; a pick with no value writes nothing.
    // The page sets the item shown at start.
    ComboBox& presetPicker(const std::string& name, Rect bounds, std::vector<std::string> items,
                           Edit& target, std::vector<std::string> values);
    ComboBox& presetPicker(const std::string& name, Rect bounds, std::span<const Preset> presets,
                           Edit& target);

    // A radio button inside `parent` (its siblings there form its group).
    RadioButton& radioButton(Control& parent, const std::string& name, Rect bounds,
                             const std::string& caption, bool checked);
    // An invisible button whose caption is its name, as the form's hidden
    // buttons are: something else runs their handler, never a click.
    Button& hiddenButton(const std::string& name, Rect bounds = {0, 0, 75, 25});

    // A parameter selector owned by the page: its picture `imageName` (hand
    // cursor, by default the hint "Wybór parametru do obliczenia") whose click
    // runs `onClick`,
    // which normally is the page's handler calling click() on the selector.
    // computedByMode[m] lists the fields mode m computes; `cycle` every field
    // the selector recolours.
    ParameterSelector& selector(const std::string& imageName, Rect bounds, std::vector<Edit*> cycle,
                                std::vector<std::vector<Edit*>> computedByMode,
                                std::function<void()> onClick,
                                const std::string& hint = kSelectorHint);

    // The page's calculation: the invisible button `buttonName` (its caption
    // is its name) and the change of every listed field run `run`.
    void calculation(const std::string& buttonName, std::initializer_list<Edit*> fields,
                     const std::function<void()>& run);

private:
    Form& window_;
    Control& sheet_;
    std::vector<std::unique_ptr<ParameterSelector>> selectors_;
    std::vector<const Label*> markers_;
    std::string heading_;
};

}  // namespace vt
