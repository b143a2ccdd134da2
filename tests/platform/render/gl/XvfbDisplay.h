#pragma once
#include <string>

#include <gtest/gtest.h>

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

// A suite of tests that draw: one display for the whole suite, and each test skipped, saying why,
// where there is none.
class DrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new XvfbDisplay; }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override;

private:
    static XvfbDisplay* display_;
};

}  // namespace testsupport
