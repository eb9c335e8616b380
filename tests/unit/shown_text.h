// Reading a result as a page shows it, for the tests that compare a page's
// pure calculation with its fields: the text without a label's padding, and
// how far a value may lie from a text that shows it rounded.
#pragma once

#include <string>

namespace vt::shown_text {

// A shown text without the blanks a label pads it with.
std::string trimmed(const std::string& text);

// The allowed difference between a computed value and its shown text: half a
// unit of the last digit shown (the page rounds), and a trace more.
double shownPrecision(const std::string& text, double shown);

}  // namespace vt::shown_text
