#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The words of one console line after the command word. Words are split on spaces and tabs;
// rest() hands out the raw remainder of the line for arguments that are texts, byte for byte.
// The line must outlive the arguments.
class ConsoleArgs {
public:
    // `line` without its command word is what the handlers see: args[0] is the first argument.
    ConsoleArgs(std::string_view line, std::string_view usage);

    std::size_t size() const { return words_.size(); }
    std::string_view operator[](std::size_t i) const;
    // The line from argument i to its end, as written: it begins right after the one separator
    // that follows argument i - 1, so leading, inner and trailing blanks of a text are kept.
    // Past the last argument it is what follows that separator, usually the empty text.
    std::string_view rest(std::size_t i) const;

    // Throws the usage line unless there are between min and max arguments.
    void requireCount(std::size_t min, std::size_t max) const;
    void requireCount(std::size_t n) const { requireCount(n, n); }
    // Argument i as a number; throws naming it when it is not one.
    int integer(std::size_t i) const;
    float number(std::size_t i) const;

    // Throws "usage: ..." for this command.
    [[noreturn]] void usageError() const;

private:
    struct Word {
        std::size_t begin, end;
    };
    std::string_view line_;
    std::string_view usage_;
    std::vector<Word> words_;
};

}  // namespace app
