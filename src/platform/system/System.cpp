#include "platform/system/System.h"

#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>

#include <cctype>
#include <string>

#include "platform/system/Log.h"

namespace platform {

bool System::isWebLink(std::string_view url) {
    auto startsWith = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // A control character or space could smuggle a second argument or a header into a handler.
    return std::ranges::all_of(url, [](unsigned char c) { return !(c <= 0x20 || c == 0x7f); });
}

void System::openLink(std::string_view url) {
    if (!isWebLink(url)) {
        Log::write("link refused (only http and https links open): " + std::string(url));
        return;
    }
    opened_.emplace_back(url);
    if (headless_) return;
    std::string arg(url);
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    // The browser gets no descriptor of ours beyond the standard three, whatever a library opened
    // without close-on-exec.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        Log::write("could not start xdg-open for " + arg);
        return;
    }
    spawned_.push_back(pid);
}

void System::reapChildren() {
    // xdg-open returns soon after handing the link on; collect the ones that have, never waiting.
    if (spawned_.empty()) return;
    std::erase_if(spawned_, [](int pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

std::vector<std::string> System::takeOpenedLinks() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

}  // namespace platform
