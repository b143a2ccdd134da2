#pragma once
#include <string>

namespace testsupport {

// A display for tests that draw: the one in DISPLAY when set, else a private Xvfb started on a
// free display number and stopped with this object. available() is false (with the reason in
// why()) only when there is neither.
class XvfbDisplay {
public:
    XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;
    ~XvfbDisplay();

    bool available() const { return available_; }
    const std::string& why() const { return why_; }

private:
    bool available_ = false;
    std::string why_;
    int pid_ = 0;
};

}  // namespace testsupport
