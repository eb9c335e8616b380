// The base of every page object: the window and the tab sheet it fills, and
// short ways to create the page's controls with their form values, so that a
// page file reads like its form description followed by its handlers.
#pragma once

#include <functional>
#include <string>

#include "controls/all.h"

namespace vt {

class Form1;

class Page {
public:
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    virtual ~Page() = default;

protected:
    Page(Form1& window, Control& sheet);

    Form1& window() const { return window_; }
    Control& sheet() const { return sheet_; }

    // An input field (white, editable) or, with computed = true, a result
    // field (yellow, read-only).
    Edit& edit(const std::string& name, Rect bounds, const std::string& text,
               const std::string& hint = {}, bool computed = false);
    // An auto-sized static or result label at (x, y); an empty name for
    // texts no code refers to.
    Label& label(const std::string& name, int x, int y, const std::string& text,
                 const std::string& hint = {});
    // A heading in bold.
    Label& heading(int x, int y, const std::string& text);
    // The page's red bold "!!!" error marker, hint display on.
    Label& marker(const std::string& name, int x, int y);
    // A picture from the program's artwork (assets/<resource>).
    Image& picture(const std::string& name, Rect bounds, const std::string& resource,
                   const std::string& hint = {});
    // A parameter selector image: hand cursor and its hint.
    Image& selectorImage(const std::string& name, Rect bounds, const std::string& hint);
    // The invisible button whose caption equals its name and whose click runs
    // the page's calculation.
    Button& hiddenButton(const std::string& name, std::function<void()> onClick);
    // Binds the calculation as the change handler of every listed field.
    static void onChangeOfAll(std::initializer_list<Edit*> fields, const std::function<void()>& run);

private:
    Form1& window_;
    Control& sheet_;
};

}  // namespace vt
