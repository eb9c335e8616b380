#include "controls/containers.h"

#include <algorithm>

#include "controls/form.h"
#include "controls/utf8.h"

namespace vt {

int estimateTextWidth(const std::string& text, int pointSize) {
    const int codePoints = static_cast<int>(utf8CharacterCount(text));
    // A generous average advance of the 8-point sans font, so that the real
    // text always fits the space worked out here.
    return (codePoints * 6 * pointSize + 7) / 8;
}

int tabWidth(const std::string& caption) { return estimateTextWidth(caption, 8) + 12; }

PageControl::PageControl(Form* form, Control* parent, std::string name)
    : Control(ControlKind::PageControl, form, parent, std::move(name)) {}

std::vector<TabSheet*> PageControl::sheets() const {
    std::vector<TabSheet*> result;
    for (Control* child : children())
        if (child->kind() == ControlKind::TabSheet) result.push_back(static_cast<TabSheet*>(child));
    return result;
}

void PageControl::setActiveIndex(int index) {
    const int count = static_cast<int>(sheets().size());
    index = std::clamp(index, 0, std::max(count - 1, 0));
    if (activeIndex_ == index) return;
    activeIndex_ = index;
    changed();
    fire(onChange);
}

void PageControl::setActiveSheet(const TabSheet& sheet) {
    const auto all = sheets();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == &sheet) setActiveIndex(static_cast<int>(i));
}

void PageControl::layoutSheets() {
    const auto all = sheets();
    tabRows_.clear();
    leftTabWidth_ = 0;
    Rect area;
    if (tabPosition_ == TabPosition::Left) {
        for (TabSheet* sheet : all)
            leftTabWidth_ = std::max(leftTabWidth_, tabWidth(sheet->text()));
        area = {leftTabWidth_ + 2, 2, width() - leftTabWidth_ - 4, height() - 4};
    } else {
        std::vector<int> row;
        int used = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const int w = tabWidth(all[i]->text());
            if (multiLine_ && !row.empty() && used + w > width()) {
                tabRows_.push_back(row);
                row.clear();
                used = 0;
            }
            row.push_back(static_cast<int>(i));
            used += w;
        }
        if (!row.empty()) tabRows_.push_back(row);
        const int tabs = static_cast<int>(tabRows_.size()) * kTabRowHeight;
        area = tabStyle_ == TabStyle::Tabs ? Rect{2, tabs + 2, width() - 4, height() - tabs - 4}
                                           : Rect{0, tabs + 2, width(), height() - tabs - 2};
    }
    for (TabSheet* sheet : all) sheet->setBounds(area);
    changed();
}

void PageControl::setTabStyle(TabStyle style) {
    tabStyle_ = style;
    changed();
}

void PageControl::setTabPosition(TabPosition position) {
    tabPosition_ = position;
    changed();
}

void PageControl::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    changed();
}

TabSheet::TabSheet(Form* form, Control* parent, std::string name)
    : Control(ControlKind::TabSheet, form, parent, std::move(name)) {}

ScrollBox::ScrollBox(Form* form, Control* parent, std::string name)
    : Control(ControlKind::ScrollBox, form, parent, std::move(name)) {}

void ScrollBox::setVertPosition(int position) {
    position = std::clamp(position, 0, std::max(contentHeight_ - height(), 0));
    if (vertPosition_ == position) return;
    vertPosition_ = position;
    changed();
}

void ScrollBox::setContentHeight(int height) {
    contentHeight_ = height;
    changed();
}

bool onScreen(const Control& control) {
    for (const Control* c = &control; c; c = c->parent()) {
        if (!c->visible()) return false;
        if (c->kind() != ControlKind::TabSheet || !c->parent()) continue;
        const auto& notebook = static_cast<const PageControl&>(*c->parent());
        const auto sheets = notebook.sheets();
        const int index = notebook.activeIndex();
        if (index < 0 || index >= static_cast<int>(sheets.size()) || sheets[index] != c)
            return false;
    }
    return true;
}

}  // namespace vt
