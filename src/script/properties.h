// What a script can read from the window model: a reference such as
// `Edit7`, `Label10.hint`, `sgrk[1,0]`, `sgrk.colwidth[2]` or `clipboard`,
// and the text of a control's property as scripts compare it. A grid's whole
// column or row reads as `tr_mos2.column[1]` or `tr_mos.line[0]` (cells joined
// by "|"); a name box's highlighted part as `cbtr_mos.seltext`.
#pragma once

#include <optional>
#include <string>

#include "controls/all.h"
#include "controls/scripted_services.h"

namespace vt::script {

struct Reference {
    std::string name;      // control name, or "clipboard"
    std::string property;  // "text" when the reference names none
    int col = -1;          // a grid cell NAME[C,R]; -1 otherwise
    int row = -1;
    bool isCell() const { return col >= 0; }
};

// "an Edit", "a Label": a control's kind for messages.
std::string kindWithArticle(ControlKind kind);

// Splits NAME[.PROP] or NAME[C,R]. Throws ScriptError on a malformed one.
Reference parseReference(const std::string& text);

// The value of one property as text: booleans "true"/"false", colours by
// their VCL name where one exists, numbers in decimal, lists joined with "|",
// a canvas one operation per line. Empty when the control has no such
// property.
std::optional<std::string> propertyText(const Control& control, const std::string& property);

// Reads a reference against the window and the scripted services. Throws
// ScriptError for an unknown control or property.
std::string readReference(const Form& window, const ScriptedServices& services,
                          const Reference& reference);

}  // namespace vt::script
