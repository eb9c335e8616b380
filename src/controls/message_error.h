// A failure whose message the user reads in the error box. The message is
// kept with its length: it may quote the user's text, and a NUL byte in that
// text must not end the message the way it ends what()'s C string.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace vt {

class MessageError : public std::runtime_error {
public:
    explicit MessageError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}

    // Shared, so that copying the exception cannot throw.
    const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;
};

}  // namespace vt
