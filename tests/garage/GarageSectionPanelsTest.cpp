/*
 * Drives the garage scene through the console and checks where its section panels lie on the
 * screen. A test loads the scene, opens the garage, clicks a tab's operation and lets frames pass,
 * because a panel slides over several frames, and then reads the panel's screen rectangle. The
 * panels are active even when closed, so position and not activity tells the open one from the
 * others. The same set-up shows that presses off the screen are refused and that a saved camber
 * reaches the wheels at load.
 */
#include <array>
#include <string>

#include <gmock/gmock.h>
#include <glm/gtc/quaternion.hpp>

#include "app/console/Console.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using platform::SceneObject;

// The real garage scene, driven through the console as the end-to-end scripts drive it.
class GarageSectionPanels : public testsupport::EngineFixture {
protected:
    void SetUp() override { scenes::registerAll(engine.scenes()); }

    platform::Scene& loadGarage() {
        run("load Garage");
        run("frames 2");
        return *engine.scenes().running();
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on with its next line.
    void run(const std::string& line) {
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }

    SceneObject& panel(const char* name) {
        SceneObject* p = engine.scenes().running()->findAny(std::string("GarageCanvas/Menus/Sections/") + name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    // The whole rectangle has to lie on the screen, edges included, so a panel still sliding or
    // taller than the screen is not in view.
    bool inView(const SceneObject& o) {
        const platform::UiRect r = o.get<platform::RectTransform>()->screenRect();
        const auto& screen = engine.system();
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(screen.screenWidth()) &&
               r.y + r.height <= static_cast<float>(screen.screenHeight());
    }
    // Only a place beyond the right edge counts. A panel whose left edge is exactly at the
    // screen's width is neither in view nor out of view, so a slide that stops short fails.
    bool outOfView(const SceneObject& o) {
        const platform::UiRect r = o.get<platform::RectTransform>()->screenRect();
        return r.x > static_cast<float>(engine.system().screenWidth());
    }

    app::Console console{engine};
};

struct Section {
    const char* tab;  // the ZarvoColor operation its tab runs
    const char* panel;
};
// The order matters to the first test: it opens the sections in turn, so the last one,
// LightsPanel, is the one BACK has to close.
constexpr std::array<Section, 9> kSections = {{{"AnimColors", "PaintPanel"},
                                               {"AnimWindow", "WindowPanel"},
                                               {"AnimSpoilers", "SpoilersPanel"},
                                               {"AnimWheels", "WheelsPanel"},
                                               {"AnimPlate", "PlatePanel"},
                                               {"AnimStickers", "StickersPanel"},
                                               {"AnimCamber", "CamberPanel"},
                                               {"AnimBackDetail", "BackTextPanel"},
                                               {"AnimLightColor", "LightsPanel"}}};

// Every panel is active from the start; its tab slides it into view and the open one out of
// view, and BACK slides the last one out.
TEST_F(GarageSectionPanels, ATabSlidesItsPanelInAndTheOthersOutAndBackSlidesItOut) {
    loadGarage();
    for (const Section& s : kSections) {
        EXPECT_TRUE(panel(s.panel).activeInHierarchy()) << s.panel;
        EXPECT_TRUE(outOfView(panel(s.panel))) << s.panel;
    }
    run("click Garage.GarageON");
    run("frames 30");
    for (const Section& open : kSections) {
        SCOPED_TRACE(open.tab);
        run(std::string("click ZarvoColor.") + open.tab);
        run("frames 30");
        for (const Section& s : kSections)
            EXPECT_EQ(s.panel == open.panel ? inView(panel(s.panel)) : outOfView(panel(s.panel)), true) << s.panel;
    }
    run("click Garage.MenuBack");
    run("frames 30");
    EXPECT_TRUE(outOfView(panel("LightsPanel")));
}

// Where the UI scale makes the panels scroll, a tab still slides its panel in from the right.
TEST_F(GarageSectionPanels, APanelThatScrollsStillSlidesIn) {
    // Size and scale are set before the load, so the scene starts with them. The ASSERT below
    // makes sure that they do make the panel taller than the 720 pixels.
    engine.system().setScreenSize(1280, 720);
    engine.system().setUiScale(1.5f);
    loadGarage();
    run("click Garage.GarageON");
    run("frames 30");
    const SceneObject& paint = panel("PaintPanel");
    ASSERT_GT(paint.get<platform::RectTransform>()->screenRect().height, 720) << "the panel holds more than the screen";
    // Reads the place anew at each call: first at rest, then in mid-slide, and at the end where
    // the panel has come to a stop.
    const auto left = [&] { return paint.get<platform::RectTransform>()->screenRect().x; };
    const float atRest = left();
    run("click ZarvoColor.AnimColors");
    // Six frames catch the panel on its way; the 30 that follow finish the slide.
    run("frames 6");
    const float sliding = left();
    run("frames 30");
    // The first item is checked instead of the panel, because a panel taller than the screen can
    // never pass inView.
    EXPECT_TRUE(inView(*paint.child("ColorsMenu")->child("Item0")));
    EXPECT_GT(atRest, sliding);
    EXPECT_GT(sliding, left() + 100) << "it slides, not jumps";

    // Scrolled, closed and opened again, it shows its top.
    auto& view = *paint.get<platform::ScrollView>();
    view.scrollBy({0, 300});
    // Without a real scroll here, the zero offset at the end would prove nothing.
    ASSERT_GT(view.offset().y, 0);
    run("press GarageCanvas/Menus/Sections/PaintPanel/CloseButton");
    run("frames 30");
    run("click ZarvoColor.AnimColors");
    run("frames 30");
    EXPECT_EQ(view.offset().y, 0);
}

// A player cannot press what lies off the screen, so neither can the console.
TEST_F(GarageSectionPanels, AButtonOnAPanelOutOfViewIsNotPressedUntilItsTabIsOpened) {
    loadGarage();
    run("prefs set coin int 0");
    run("click Garage.GarageON");
    run("frames 30");
    // Only the ending is compared, because the command names an operation and not the button's
    // path that the message begins with.
    EXPECT_THAT(console.run("click WheelsSec.Wheel13").error, testing::EndsWith("' is off screen"));
    EXPECT_EQ(console.run("press GarageCanvas/Menus/Sections/CamberPanel/FrontCamber").error,
              "'GarageCanvas/Menus/Sections/CamberPanel/FrontCamber' is off screen");
    run("click ZarvoColor.AnimWheels");
    run("frames 30");
    run("click WheelsSec.Wheel13");
    // Choosing a rim resets the camber even when the coins are too few to buy it, so the 0 goes
    // with a click that reached the shop.
    EXPECT_TRUE(console.run("expect prefs get CamberNew == float 0").ok());
}

// The sliders' scripts are awake from the start, so the saved camber tilts the shown wheels
// before anything is opened.
TEST_F(GarageSectionPanels, TheSavedCamberTiltsTheWheelsAtLoad) {
    // Looks the running scene up at each call, because it is used after both loads and each load
    // makes its own wheels.
    auto wheelTurns = [&] {
        platform::Scene& s = *engine.scenes().running();
        return std::array<glm::quat, 2>{s.findWithTag("WheelFL")->transform().localRotation(),
                                        s.findWithTag("WheelBR")->transform().localRotation()};
    };
    loadGarage();
    // The first load has no saved camber, so these rotations are the zero from which the tilt is
    // measured.
    const std::array<glm::quat, 2> level = wheelTurns();
    run("prefs set CamberNew float 8");
    run("prefs set CamberNew2 float -4");
    platform::Scene& s = loadGarage();
    EXPECT_EQ(s.findAny("GarageCanvas/Menus/Sections/CamberPanel/FrontCamber")->get<platform::Slider>()->value(), 8);
    EXPECT_EQ(s.findAny("GarageCanvas/Menus/Sections/CamberPanel/RearCamber")->get<platform::Slider>()->value(), -4);
    const std::array<glm::quat, 2> tilted = wheelTurns();
    // A wheel tilts against the sign of its value: 8 turns the front wheel by -8 degrees, and -4
    // turns the rear one by 4.
    const float expected[] = {-8, 4};
    for (std::size_t i = 0; i < 2; ++i) {
        // The inverse takes out the rotation the wheel already has in the scene and leaves only
        // the turn the camber added.
        const glm::vec3 change = glm::degrees(glm::eulerAngles(glm::inverse(level[i]) * tilted[i]));
        EXPECT_NEAR(change.z, expected[i], 1e-3) << i;
        EXPECT_NEAR(change.x, 0, 1e-3) << i;
    }
}

}  // namespace
