// The root of the program's own failures: input a calculation cannot use. A
// calculation turns any of them into its page's marker; anything else thrown
// is a programming error. The controls raise their own rule failures (a
// progress bar's range); number text and checked arithmetic add theirs above.
// Each carries the message the user sees in the application's error box
// (which appends the final ".").
#pragma once

#include "controls/message_error.h"

namespace vt {

class Failure : public MessageError {
public:
    using MessageError::MessageError;
};

// A control refused a value its rules do not allow.
class ControlRuleError : public Failure {
public:
    using Failure::Failure;
};

}  // namespace vt
