// Notebooks (page controls) with their tab sheets, and the scroll box.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace vt {

class TabSheet;

// Width a text of this many characters needs in the window's font, rounded up
// so that the real text always fits; used by the model's own layout.
int estimateTextWidth(const std::string& text, int pointSize = 8);
// Width of one tab of a notebook with this caption.
int tabWidth(const std::string& caption);

enum class TabStyle { Tabs, Buttons, FlatButtons };
enum class TabPosition { Top, Left };

// A notebook. Its tab sheets are its children of kind TabSheet, in tab order.
// The shown tab changes only when the user clicks a tab.
class PageControl : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::PageControl;
    PageControl(Form* form, Control* parent, std::string name);

    std::vector<TabSheet*> sheets() const;
    int activeIndex() const { return activeIndex_; }
    void setActiveIndex(int index);
    void setActiveSheet(const TabSheet& sheet);

    TabStyle tabStyle() const { return tabStyle_; }
    void setTabStyle(TabStyle style);
    TabPosition tabPosition() const { return tabPosition_; }
    void setTabPosition(TabPosition position);
    // Wrap the tabs onto several rows when they do not fit on one.
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);

    // Tab layout, worked out by the model so that page contents can be placed
    // at known coordinates: the rows of tab indices (top tabs, first row at
    // the top) and the page area every sheet gets. Call after adding sheets
    // and whenever the notebook's size or captions change.
    static constexpr int kTabRowHeight = 20;
    void layoutSheets();
    const std::vector<std::vector<int>>& tabRows() const { return tabRows_; }
    // Width of the tab column of a notebook with its tabs on the left.
    int leftTabWidth() const { return leftTabWidth_; }

    std::function<void()> onChange;

private:
    std::vector<std::vector<int>> tabRows_;
    int leftTabWidth_ = 0;
    int activeIndex_ = 0;
    TabStyle tabStyle_ = TabStyle::Tabs;
    TabPosition tabPosition_ = TabPosition::Top;
    bool multiLine_ = true;
};

// A page of a notebook; its caption is the tab's text. Its bounds are those
// of the notebook's page area, which the view lays out under the tab rows.
class TabSheet : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::TabSheet;
    TabSheet(Form* form, Control* parent, std::string name);
};

// A scrolling container; the wheel moves the vertical position.
class ScrollBox : public Control {
public:
    static constexpr ControlKind kKind = ControlKind::ScrollBox;
    ScrollBox(Form* form, Control* parent, std::string name);

    int vertPosition() const { return vertPosition_; }
    void setVertPosition(int position);
    // Height of the scrolled content.
    int contentHeight() const { return contentHeight_; }
    void setContentHeight(int height);

    // up: true for a wheel step away from the user.
    std::function<void(bool up)> onMouseWheel;

private:
    int vertPosition_ = 0;
    int contentHeight_ = 0;
};

// Whether the control is on screen: it and every control above it are
// visible, and every tab sheet on the way is its notebook's shown sheet.
bool onScreen(const Control& control);

}  // namespace vt
