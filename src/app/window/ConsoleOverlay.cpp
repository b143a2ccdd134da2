/*
 * Keeps the console's text and paints it over the game. Keys edit one input line, Enter hands it
 * to the console, whose reply joins the output, and drawing shows the newest lines that fit. A
 * leading "!" in the stored text is the only mark of an error, so the code that stores lines and
 * the code that draws them must agree on it.
 */
#include "app/window/ConsoleOverlay.h"

#include <algorithm>

#include "app/console/Console.h"
#include "platform/ui/Utf8.h"

namespace app {
namespace {
constexpr std::size_t kKeptLines = 300;
}

void ConsoleOverlay::key(Key k) {
    switch (k) {
        case Key::Backspace: line_.erase(platform::utf8::previous(line_, line_.size())); break;
        case Key::Enter: run(); break;
        // historyAt_ runs from 0 to history_.size(), where the size stands for the empty line
        // after the newest entry. With two entries, Up shows 1, then 0, and then stays.
        case Key::Up:
            if (historyAt_ > 0) line_ = history_[--historyAt_];
            break;
        case Key::Down:
            if (historyAt_ < history_.size()) ++historyAt_;
            line_ = historyAt_ < history_.size() ? history_[historyAt_] : std::string();
            break;
        case Key::Escape: open_ = false; break;
    }
}

void ConsoleOverlay::run() {
    const std::string line = std::move(line_);
    // A moved-from string has no promised content, so it is emptied explicitly.
    line_.clear();
    output_.push_back("> " + line);
    if (!line.empty()) history_.push_back(line);
    historyAt_ = history_.size();
    const Console::Reply reply = console_.run(line);
    for (const std::string& l : reply.lines) output_.push_back(l);
    if (!reply.ok()) output_.push_back("!" + reply.error);
    while (output_.size() > kKeptLines) output_.pop_front();
}

void ConsoleOverlay::draw(const platform::GlRenderer::Overlay& o, int width, int height) const {
    const float size = std::clamp(static_cast<float>(height) / 40.0f, 14.0f, 32.0f);
    const float line = size * 1.25f, pad = size * 0.5f;
    const float panel = std::min(static_cast<float>(height), line * 16 + 2 * pad);
    o.rect(0, 0, static_cast<float>(width), panel, 0x101418e0);
    // One row is kept back for the input line: at a height of 1080 a line is 33.75 and the panel
    // 567, so 16 rows fit and 15 show output.
    const int rows = static_cast<int>((panel - 2 * pad) / line) - 1;
    const int first = std::max(0, static_cast<int>(output_.size()) - rows);
    float y = pad;
    for (int i = first; i < static_cast<int>(output_.size()); ++i, y += line) {
        const std::string& text = output_[i];
        const bool error = !text.empty() && text[0] == '!';
        o.text(pad, y, static_cast<float>(width) - 2 * pad, line, error ? text.substr(1) : text, size,
               error ? 0xff7070ffu : 0xd8dde4ffu);
    }
    const float inputY = panel - pad - line;
    o.rect(0, inputY - pad * 0.25f, static_cast<float>(width), line + pad * 0.5f, 0x202833ffu);
    o.text(pad, inputY, static_cast<float>(width) - 2 * pad, line, "] " + line_ + "_", size, 0xffffffffu);
}

}  // namespace app
