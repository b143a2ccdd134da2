#include <string>

#include <gtest/gtest.h>

#include "XvfbDisplay.h"
#include "app/window/GameWindow.h"
#include "platform/render/gl/DrawLists.h"
#include "platform/render/gl/LitPrograms.h"

namespace {

using namespace platform;

class LitProgramsTest : public testsupport::DrawingTest {};

// Programs are built only when a draw first asks for one, so a variant with a fault in its
// source would first fail in the middle of a run: every one must compile and link. Each is built
// once, and is fresh once per view.
TEST_F(LitProgramsTest, EveryVariantBuildsOnceAndIsFreshOncePerView) {
    std::string error;
    app::GameWindow window(64, 64, false, error);
    ASSERT_TRUE(window.isOpen()) << error;
    LitPrograms programs;
    constexpr unsigned kAll = DrawLists::kPixelLamps | DrawLists::kShadowed | DrawLists::kFogged;
    for (int look = 0; look < LitPrograms::kLooks; ++look)
        for (unsigned shading = 0; shading <= kAll; ++shading)
            for (const bool textured : {false, true}) {
                if (look == LitPrograms::MatteCutout && !textured) continue;  // holes come from a texture
                SCOPED_TRACE(testing::Message()
                             << "look " << look << " shading " << shading << " textured " << textured);
                bool fresh = false;
                const GlShader* first = nullptr;
                EXPECT_NO_THROW(first = &programs.use(static_cast<LitPrograms::Look>(look), shading, textured, fresh));
                EXPECT_TRUE(fresh);
                EXPECT_EQ(&programs.use(static_cast<LitPrograms::Look>(look), shading, textured, fresh), first);
                EXPECT_FALSE(fresh);
                programs.nextView();
                programs.use(static_cast<LitPrograms::Look>(look), shading, textured, fresh);
                EXPECT_TRUE(fresh);
            }
}

}  // namespace
