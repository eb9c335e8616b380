// The failures a calculation can raise besides the controls' own: bad number
// text and arithmetic that cannot be done. Each carries the message the user
// sees in the application's error box (which appends the final ".").
#pragma once

#include <string>

#include "controls/failure.h"

namespace vt {

// Bad number text: "'%s' is not a valid floating point value" /
// "'%s' is not a valid integer value".
class ConvertError : public Failure {
public:
    using Failure::Failure;
};

class ZeroDivide : public Failure {
public:
    ZeroDivide() : Failure("Floating point division by zero") {}
};

class InvalidOp : public Failure {
public:
    InvalidOp() : Failure("Invalid floating point operation") {}
};

class Overflow : public Failure {
public:
    Overflow() : Failure("Floating point overflow") {}
};

}  // namespace vt
