#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl/GlRenderer.h"

namespace app {

class Console;

// The console in the window: the backquote key opens it over the game; the player types a
// command, Enter runs it through the Console and its output (errors in red) scrolls above the
// line. Up and Down walk earlier commands. While it is open the keyboard belongs to it.
class ConsoleOverlay {
public:
    explicit ConsoleOverlay(Console& console) : console_(console) {}

    bool isOpen() const { return open_; }
    void toggle() { open_ = !open_; }

    void type(std::string_view utf8) { line_ += utf8; }
    enum class Key { Backspace, Enter, Up, Down, Escape };
    void key(Key k);

    void draw(const platform::GlRenderer::Overlay& o, int width, int height) const;

    // What the overlay shows, oldest first.
    const std::deque<std::string>& output() const { return output_; }

private:
    void run();

    Console& console_;
    bool open_ = false;
    std::string line_;
    std::deque<std::string> output_;  // "!" starts an error line
    std::vector<std::string> history_;
    std::size_t historyAt_ = 0;
};

}  // namespace app
