#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reflect/Reflection.h"
#include "platform/scene/Script.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Holds the references under test; the scene leaves `caption` unset and points `lamp` at an
// object that a test may destroy.
class LampHolder : public Script {
public:
    std::string_view className() const override { return "LampHolder"; }
    void reflect(Reflection& r) override {
        r.field("lamp", lamp);
        r.field("caption", caption);
    }
    Ref<SceneObject> lamp;
    Ref<Text> caption;
};

class EmptyReference : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        scene = &load([](Scene& s) {
            SceneObject& lamp = s.create("Lamp");
            for (const char* name : {"First", "Second"}) s.create(name).add<LampHolder>().lamp = lamp;
        });
        first = scene->findAny("First")->get<LampHolder>();
        second = scene->findAny("Second")->get<LampHolder>();
        Log::takeNew();
    }
    static int linesWith(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }

    Scene* scene = nullptr;
    LampHolder* first = nullptr;
    LampHolder* second = nullptr;
};

// The shipped build: the call lands on a stand-in outside the running scene, and the holder is
// named once however often and by however many of its objects it is dereferenced.
TEST_F(EmptyReference, TheShippedBuildLogsEachHolderOnceAndChangesNothingInTheScene) {
    scene->findAny("Lamp")->destroy();
    frames(1);
    ASSERT_FALSE(first->lamp);
    for (LampHolder* holder : {first, second, first}) {
        SceneObject* standIn = holder->lamp.dereference(OnEmptyReference::LogOnce);
        standIn->setActive(false);
        standIn->addChild("Bulb");
        EXPECT_NE(&standIn->scene(), scene);
        holder->caption.dereference(OnEmptyReference::LogOnce)->setText("stand-in");
    }
    const std::vector<std::string> lines = Log::takeNew();
    EXPECT_EQ(linesWith(lines, "empty reference LampHolder.lamp (to platform::SceneObject)"), 1);
    EXPECT_EQ(linesWith(lines, "empty reference LampHolder.caption (to platform::Text)"), 1);
    EXPECT_EQ(scene->findAny("Lamp"), nullptr);
    EXPECT_EQ(scene->roots().size(), 2u);
}

// The debug and test builds stop at the fault with the same words.
TEST_F(EmptyReference, TheDebugBuildAbortsNamingTheHolder) {
    static_assert(kOnEmptyReference == OnEmptyReference::Abort, "the tests run with asserts on");
    EXPECT_DEATH(first->caption->setText("x"), "empty reference LampHolder\\.caption \\(to platform::Text\\)");
    const Ref<Text> local;
    EXPECT_DEATH(local->setText("x"), "empty reference held by no script field \\(to platform::Text\\)");
}

}  // namespace
