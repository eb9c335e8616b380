#include "reference/outputs_page.h"

namespace vt {

namespace {

// ic555_outputs.svg holds the three groups one under another; each caption
// sits in the gap above its group.
constexpr int kPictureTop = 34;

}  // namespace

OutputsPage::OutputsPage(Form& window, Control& sheet) : Page(window, sheet) {
    heading(4, 2, "555 - 3 - wyjście: ±200mA");
    picture({}, {6, kPictureTop, 272, 336}, "ic555_outputs.svg");
    label({}, 4, kPictureTop - 16, "- podłączenie LED");
    label({}, 4, kPictureTop + 99, "- podłączenie przekaźnika");
    label({}, 4, kPictureTop + 211, "- podłączenie triaka");
}

}  // namespace vt
