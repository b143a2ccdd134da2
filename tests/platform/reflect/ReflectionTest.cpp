/*
 * Declares two numbered families on one Reflection, one bound to a member function and one to a
 * lambda with a name suffix, then calls operations by name and checks what reached the shared
 * Recorder.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/Reflection.h"

namespace {

struct Recorder {
    std::vector<int> calls;
    void record(int n) { calls.push_back(n); }
};

// A family declares exactly its numbered names, each calling the one function with its number.
TEST(Reflection, AnOperationFamilyNamesEachNumberAndPassesIt) {
    Recorder rec;
    platform::Reflection r;
    r.operationFamily("RenkDegis", 7, 9, &rec, &Recorder::record);
    r.operationFamily(
        "Level", 1, 2, [&rec](int n) { rec.record(-n); }, "Play");
    for (const char* name : {"RenkDegis9", "RenkDegis7", "Level2Play"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(r.findOperation(name), nullptr);
        r.findOperation(name)->call();
    }
    // The lambda negates its number, so -2 can only come from Level2Play.
    EXPECT_EQ(rec.calls, (std::vector<int>{9, 7, -2}));
    for (const char* name : {"RenkDegis6", "RenkDegis10", "Level0Play", "Level1", "Level3Play"})
        EXPECT_EQ(r.findOperation(name), nullptr) << name;
    // Three names for 7 to 9 and two for 1 to 2.
    EXPECT_EQ(r.operations().size(), 5u);
}

}  // namespace
