// Typing a value into a page's field by name, as the command line's --set
// does: the user's own way in, so the page recalculates as after typing.
#include <string>
#include <string_view>

#include "controls/combo_typing.h"
#include "controls/user_events.h"
#include "window/form1.h"
#include "workbench/finder.h"
#include "workbench/page_record.h"
#include "workbench/sheet_controls.h"

namespace vt::workbench {

namespace {

constexpr std::string_view kOpen = "\xE2\x80\x9E";   // „
constexpr std::string_view kClose = "\xE2\x80\x9D";  // ”

std::string quoted(std::string_view text) {
    std::string out(kOpen);
    out += text;
    out += kClose;
    return out;
}

// The item of LIST whose text is TEXT, letter case and diacritics aside; -1
// for none.
int itemNamed(const ComboBox& list, const std::string& text) {
    const std::string wanted = foldForSearch(text);
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (foldForSearch(items[i]) == wanted) return static_cast<int>(i);
    return -1;
}

// A name box takes the item TEXT names, or else TEXT key by key in place of
// all it shows; a drop-down list only one of its items.
bool typeIntoList(ComboBox& list, const std::string& text) {
    if (const int item = itemNamed(list, text); item >= 0) return user::choose(list, item);
    if (list.style() != ComboStyle::DropDown) return false;
    return user::selectText(list, 0, characterCount(list.text())) && user::typeKeys(list, text);
}

}  // namespace

std::string typeIntoPage(Form1& window, const TabSheet& sheet, std::string_view control,
                         const std::string& text) {
    const std::string page = quoted(sheet.text());
    Control* target = window.find(std::string(control));
    if (!target || !isOn(*target, sheet))
        return "na stronie " + page + " nie ma pola " + quoted(control);
    const std::string refused = quoted(control) + " nie jest polem do wpisania na stronie " + page;
    if (target->kind() == ControlKind::Edit)
        return takesInput(*target) && user::type(static_cast<Edit&>(*target), text) ? std::string()
                                                                                    : refused;
    if (target->kind() == ControlKind::ComboBox && user::reachable(*target)) {
        if (typeIntoList(static_cast<ComboBox&>(*target), text)) return {};
        return "pole " + quoted(control) + " na stronie " + page + " nie ma pozycji " +
               quoted(text);
    }
    return refused;
}

}  // namespace vt::workbench
