#pragma once
#include <stdexcept>
#include <string>

namespace app {

// A console command that cannot do what the line asks. Its text is one line naming the problem;
// the console adds the script line in front of it.
class ConsoleError : public std::runtime_error {
public:
    explicit ConsoleError(const std::string& what) : std::runtime_error(what), message_(what) {}

    // The whole text, NUL bytes from an echoed line included (what() stops at the first).
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace app
