// Every screen of the real scenes laid out at the window shapes players have: each pressable
// element must be whole on the screen (or on the scroll view that holds it, and then whole in view
// once it has the focus) and clear of every other pressable shown with it, unless a panel drawn
// over one of them covers where they meet.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunReplays.h"
#include "app/console/Console.h"
#include "platform/ads/AdSettings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "support/WindowShapes.h"

namespace {

using platform::SceneObject;
using platform::UiRect;

using testsupport::kShapes;
using testsupport::kUiScales;
using testsupport::Shape;

// The menus the rating prompt can open over.
constexpr const char* kUnderThePrompt[] = {"WorldCanvas/CrashMenu", "WorldCanvas/PoliceMenus/ArrestMenu"};

// A screen of the game: console lines that open it from a fresh store ("show PATH" switches a
// panel on that the game opens from deep inside a run), and the menu whose pressables must all be
// in view once it is open.
struct Screen {
    const char* scene;
    std::vector<std::string> open;
    // Path prefix of that menu. It is compared as text with each element's path, so everything
    // below the menu belongs to it.
    std::string shown;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = [] {
        std::vector<Screen> s;
        auto garage = [&](std::vector<std::string> open, std::string shown) {
            s.push_back({"Garage", std::move(open), std::move(shown)});
        };
        garage({}, "GarageCanvas/Menus/MainMenu");
        garage({"click Garage.APlay"}, "GarageCanvas/Menus/ModeSelect");
        garage({"click Garage.APlay", "press GarageCanvas/Menus/ModeSelect/ParkingButton"},
               "GarageCanvas/ParkingLevels");
        garage({"click Garage.APlay", "press GarageCanvas/Menus/ModeSelect/CheckpointButton"},
               "GarageCanvas/CheckpointLevels");
        garage({"press GarageCanvas/Menus/MainMenu/FreeCoinsButton"}, "GarageCanvas/DailyReward");
        garage({"click Garage.GarageON", "frames 30"}, "GarageCanvas/Menus/GarageMenu");
        for (const char* tab :
             {"AnimColors:PaintPanel", "AnimWindow:WindowPanel", "AnimSpoilers:SpoilersPanel", "AnimWheels:WheelsPanel",
              "AnimPlate:PlatePanel", "AnimStickers:StickersPanel", "AnimCamber:CamberPanel",
              "AnimBackDetail:BackTextPanel", "AnimLightColor:LightsPanel"}) {
            const std::string t(tab);
            const std::string op = t.substr(0, t.find(':')), panel = t.substr(t.find(':') + 1);
            garage({"click Garage.GarageON", "frames 30", "click ZarvoColor." + op, "frames 30"},
                   "GarageCanvas/Menus/Sections/" + panel);
        }
        garage({"prefs set coin int 0", "click Garage.GarageON", "frames 30", "click ZarvoColor.AnimSpoilers",
                "frames 30", "click Spoilers.Spoiler3"},
               "GarageCanvas/Menus/Sections/SpoilersPanel/DoYouWantSpoiler");
        garage({"show GarageCanvas/NotEnough"}, "GarageCanvas/NotEnough");
        garage({"press GarageCanvas/Menus/MainMenu/OptionsButton"}, "GarageCanvas/OptionsPanel");
        // The controls panel's longest page, with the line that says what happened shown.
        garage({"press GarageCanvas/Menus/MainMenu/OptionsButton", "press GarageCanvas/OptionsPanel/Box/ControlsButton",
                "press GarageCanvas/ControlsPanel/Box/PoliceTab", "press GarageCanvas/ControlsPanel/Box/Row11/Key"},
               "GarageCanvas/ControlsPanel");
        garage({"show GarageCanvas/TurkceBildiri"}, "GarageCanvas/TurkceBildiri");
        garage({"press GarageCanvas/Menus/MainMenu/FreeCoinsButton", "show GarageCanvas/DailyReward/EarnedMenu"},
               "GarageCanvas/DailyReward/EarnedMenu");
        auto world = [&](std::vector<std::string> open, std::string shown) {
            std::vector<std::string> lines = {"prefs set StartGO int 1"};
            lines.insert(lines.end(), open.begin(), open.end());
            s.push_back({"OyunYedek", std::move(lines), shown});
        };
        world({}, "WorldCanvas/ControlPrompt");
        world({"click KontrolSec1.DireksiyonSec", "frames 2"}, "WorldCanvas/ControllerButtons");
        world({"click KontrolSec1.ArrowSec", "frames 2"}, "WorldCanvas/ControllerButtons");
        world({"click KontrolSec1.GyroSec", "frames 2"}, "WorldCanvas/Dashboard");
        world({"click KontrolSec1.ArrowSec", "frames 2", "click Genel.Pause"}, "WorldCanvas/PauseMenu");
        world({"click KontrolSec1.ArrowSec", "frames 2", "click Genel.Pause",
               "press WorldCanvas/PauseMenu/Box/OptionsButton"},
              "WorldCanvas/OptionsPanel");
        world({"click KontrolSec1.ArrowSec", "frames 2", "click Genel.Pause",
               "press WorldCanvas/PauseMenu/Box/OptionsButton", "press WorldCanvas/OptionsPanel/Box/ControlsButton"},
              "WorldCanvas/ControlsPanel");
        world({"click KontrolSec1.ArrowSec", "frames 30", "click Genel.Pause", "click ReplayMenu.InstantReplay"},
              "WorldCanvas/ReplayScreen");
        world({"click KontrolSec1.ArrowSec", "show WorldCanvas/CrashMenu"}, "WorldCanvas/CrashMenu");
        world({"click KontrolSec1.ArrowSec", "show WorldCanvas/FinishMenu"}, "WorldCanvas/FinishMenu");
        world({"click KontrolSec1.ArrowSec", "show WorldCanvas/RatePrompt"}, "WorldCanvas/RatePrompt");
        for (const char* under : kUnderThePrompt)
            world(
                {"click KontrolSec1.ArrowSec", std::string("show ") + under, "show WorldCanvas/RatePrompt", "frames 1"},
                "WorldCanvas/RatePrompt");
        s.push_back({"Menu", {}, "MenuCanvas/Box"});
        s.push_back({"Gorevler", {"click MissionPause.Pause"}, "MissionCanvas/PauseMenu"});
        s.push_back({"Gorevler",
                     {"click MissionPause.Pause", "press MissionCanvas/PauseMenu/Box/OptionsButton"},
                     "MissionCanvas/OptionsPanel"});
        s.push_back({"Gorevler",
                     {"click MissionPause.Pause", "press MissionCanvas/PauseMenu/Box/OptionsButton",
                      "press MissionCanvas/OptionsPanel/Box/ControlsButton"},
                     "MissionCanvas/ControlsPanel"});
        s.push_back({"Gorevler",
                     {"call MissionScripts MissionPause.Devam", "frames 30", "click MissionPause.Pause",
                      "click ReplayMenu.InstantReplay"},
                     "MissionCanvas/ReplayScreen"});
        // Resuming sets the time scale back for the screens after it.
        s.push_back({"Gorevler", {"call MissionScripts MissionPause.Devam"}, "MissionCanvas/Dashboard"});
        return s;
    }();
    return all;
}

bool isPressable(const SceneObject& o) {
    // Callers read screenRect from whatever passes here without a null check, so an element with
    // no RectTransform has to be turned away first.
    if (!o.get<platform::RectTransform>()) return false;
    // The first component found decides, in the order button, slider, input field, event bindings.
    // A disabled Button therefore makes the element not pressable even if it also carries enabled
    // EventBindings.
    if (const auto* b = o.get<platform::Button>()) return b->enabled();
    if (const auto* s = o.get<platform::Slider>()) return s->enabled();
    if (const auto* f = o.get<platform::InputField>()) return f->enabled();
    const auto* e = o.get<platform::EventBindings>();
    return e && e->enabled();
}

// A panel that takes the pointer without acting on it: whatever it covers cannot be pressed.
bool isCover(const SceneObject& o) {
    const auto* image = o.get<platform::Image>();
    // A disabled button whose image still takes raycasts counts as a cover as well: it stops the
    // pointer and does nothing with it.
    return image && image->enabled() && image->raycastTarget && o.get<platform::RectTransform>() && !isPressable(o);
}

bool scrolledUnderTheBanner(const SceneObject& lower, const SceneObject& upper) {
    const platform::ScrollView* view = platform::ScrollView::around(lower);
    return view && view->offset().y > 0 && upper.path() == "HouseAdBanner/Card";
}

// Strict: the walk starts at the parent, so an object is not its own ancestor.
bool isAncestor(const SceneObject& a, const SceneObject& of) {
    for (const SceneObject* p = of.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

// Writes the shared rectangle to out and returns true; when it returns false, out is left as it
// was.
bool intersect(const UiRect& a, const UiRect& b, UiRect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Half a pixel or less in either direction is ignored: a rectangle ending at x = 100 and one
    // starting at 99.6 do not overlap, but one starting at 99.4 does, by 0.6, if they also meet
    // vertically.
    if (x1 - x0 <= 0.5f || y1 - y0 <= 0.5f) return false;  // touching edges is no overlap
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool covers(const UiRect& outer, const UiRect& inner) {
    constexpr float kSlack = 0.5f;
    return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack &&
           outer.x + outer.width >= inner.x + inner.width - kSlack &&
           outer.y + outer.height >= inner.y + inner.height - kSlack;
}

class UiLayout : public testsupport::EngineFixture {
protected:
    // The garage's banner arrives at once, so every screen is checked with it shown over the top.
    void SetUp() override {
        scenes::registerAll(engine.scenes());
        app::RunReplays::attach(engine);  // the runs' poses, for the replay screens
        platform::AdSettings shownAtOnce;
        shownAtOnce.loadDelaySeconds = 0;
        platform::AdSettings::setCurrent(engine, shownAtOnce);
    }

    // The assertions here end this function and not the test, so after a failed line the remaining
    // lines and the check still run. The first failure in the trace is the one to read.
    void run(const std::string& line) {
        if (line.starts_with("show ")) {
            // The scene is looked up on each call because a load replaces the running one. findAny
            // is needed since the panel is still switched off.
            SceneObject* panel = engine.scenes().running()->findAny(line.substr(5));
            ASSERT_NE(panel, nullptr) << line;
            panel->setActive(true);
            return;
        }
        const app::Console::Reply reply = console.run(line);
        ASSERT_TRUE(reply.ok()) << line << ": " << reply.error;
    }

    // Everything drawn, in drawing order, but for the full-screen advert that pressing GET FREE
    // COINS opens: its close button stands on its card, over a backdrop that takes every press.
    std::vector<SceneObject*> drawn() {
        std::vector<SceneObject*> out;
        for (const platform::Canvas* canvas : platform::Canvas::inDrawOrder(*engine.scenes().running())) {
            if (canvas->object().name() == "HouseAdInterstitial") continue;
            canvas->forEachInDrawOrder([&](SceneObject& o) {
                if (o.get<platform::RectTransform>()) out.push_back(&o);
            });
        }
        return out;
    }

    // Where an element must be whole: on the screen, or on the scroll view it is on (or on both).
    static UiRect regionOf(const SceneObject& o, const UiRect& screen) {
        const platform::ScrollView* view = platform::ScrollView::around(o);
        return view ? view->object().get<platform::RectTransform>()->screenRect() : screen;
    }

    void check(const Screen& screen, const Shape& shape) {
        const UiRect whole{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const std::vector<SceneObject*> all = drawn();
        std::vector<std::size_t> pressables;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!isPressable(*all[i])) continue;
            const UiRect r = all[i]->get<platform::RectTransform>()->screenRect();
            const UiRect region = regionOf(*all[i], whole);
            UiRect seen;
            const bool inMenu = all[i]->path().starts_with(screen.shown);
            // Panels parked wholly out of view, scrolling ones too, are not shown; anything partly in
            // view must be whole.
            const bool parked = !intersect(r, region, seen) || !intersect(region, whole, seen);
            if (parked && !inMenu) continue;
            EXPECT_TRUE(covers(region, r) || covers(whole, r)) << all[i]->path() << " is not whole on screen";
            pressables.push_back(i);
        }
        const bool any = std::any_of(pressables.begin(), pressables.end(),
                                     [&](std::size_t i) { return all[i]->path().starts_with(screen.shown); });
        EXPECT_TRUE(any) << "nothing pressable shows in " << screen.shown;
        for (std::size_t a = 0; a < pressables.size(); ++a)
            for (std::size_t b = a + 1; b < pressables.size(); ++b) {
                const SceneObject& lower = *all[pressables[a]];
                const SceneObject& upper = *all[pressables[b]];
                if (isAncestor(lower, upper) || isAncestor(upper, lower)) continue;
                UiRect meet;
                if (!intersect(lower.get<platform::RectTransform>()->screenRect(),
                               upper.get<platform::RectTransform>()->screenRect(), meet))
                    continue;
                // What a panel scrolled away from its top carries up under the banner is hidden by it.
                bool hidden = scrolledUnderTheBanner(lower, upper);
                for (std::size_t m = pressables[a] + 1; m < all.size() && !hidden; ++m)
                    hidden = isCover(*all[m]) && !isAncestor(*all[m], lower) &&
                             covers(all[m]->get<platform::RectTransform>()->screenRect(), meet);
                EXPECT_TRUE(hidden) << lower.path() << " and " << upper.path() << " overlap";
            }
        // What a scroll view holds beyond the screen comes whole into view with the focus.
        auto& navigator = engine.scenes().running()->system<platform::MenuNavigator>();
        for (SceneObject* o : navigator.candidates()) {
            if (!platform::ScrollView::around(*o) || !o->path().starts_with(screen.shown)) continue;
            navigator.focus(*o);
            EXPECT_TRUE(covers(whole, o->get<platform::RectTransform>()->screenRect()))
                << o->path() << " is not whole in view with the focus";
        }
    }

    // Works on the base fixture's engine, which is constructed before this member and destroyed
    // after it.
    app::Console console{engine};
};

TEST_F(UiLayout, EveryPressableIsWholeOnScreenAndClearOfTheOthersAtEveryShape) {
    for (const float uiScale : kUiScales)
        for (const Shape& shape : kShapes)
            for (const Screen& screen : screens()) {
                SCOPED_TRACE(testing::Message() << shape.name << " at UI scale " << uiScale << " " << screen.shown);
                engine.system().setScreenSize(shape.width, shape.height);
                engine.system().setUiScale(uiScale);
                run("prefs clear");
                for (const std::string& line : screen.open)
                    if (line.starts_with("prefs")) run(line);
                run(std::string("load ") + screen.scene);
                run("frames 2");
                for (const std::string& line : screen.open)
                    if (!line.starts_with("prefs")) run(line);
                check(screen, shape);
            }
}

// Where it does not fit as built, the main menu takes its tighter layout rather than shrinking:
// PLAY grows with the UI scale on a 16:9 screen.
TEST_F(UiLayout, TheMainMenuGrowsWithTheUiScale) {
    engine.system().setScreenSize(1280, 720);
    const auto playAt = [&](float uiScale) {
        engine.system().setUiScale(uiScale);
        run("load Garage");
        run("frames 2");
        return engine.scenes()
            .running()
            ->findAny("GarageCanvas/Menus/MainMenu/PlayButton")
            ->get<platform::RectTransform>()
            ->screenRect();
    };
    const UiRect normal = playAt(1), large = playAt(1.5f);
    EXPECT_GE(large.width, 1.3f * normal.width);
    EXPECT_GE(large.height, 1.3f * normal.height);
}

// At the largest UI scale every garage panel, the coin balance and the KEYS panel stand at the
// asked scale on every window shape, none of them under the banner: what does not fit scrolls or
// reflows instead of shrinking.
TEST_F(UiLayout, TheGaragePanelsGrowWithTheUiScaleClearOfTheBanner) {
    struct Case {
        std::vector<std::string> open;
        std::string element;
    };
    const std::vector<std::string> garageMenu = {"click Garage.GarageON", "frames 30"};
    const auto section = [&](const char* tab, const char* element) {
        std::vector<std::string> open = garageMenu;
        open.push_back(std::string("press GarageCanvas/Menus/GarageMenu/") + tab);
        open.push_back("frames 30");
        return Case{open, std::string("GarageCanvas/Menus/Sections/") + element};
    };
    // clang-format off
    const Case cases[] = {
        {{}, "GarageCanvas/Menus/MainMenu/PlayButton"},
        {garageMenu, "GarageCanvas/CoinPanel"},
        {garageMenu, "GarageCanvas/Menus/GarageMenu/StickersTab"},
        section("PaintTab", "PaintPanel/ColorsMenu/Item0"),
        section("WindowTab", "WindowPanel/WindowMenu/Item0"),
        section("SpoilersTab", "SpoilersPanel/SpoilerMenu/Item0"),
        section("WheelsTab", "WheelsPanel/WheelMenu/Item0"),
        section("PlateTab", "PlatePanel/PlateInput"),
        section("StickersTab", "StickersPanel/StickerMenu/Item0"),
        section("CamberTab", "CamberPanel/FrontCamber"),
        section("BackTextTab", "BackTextPanel/BackTextInput"),
        section("LightsTab", "LightsPanel/LightMenu/Item0"),
        section("CharacterTab", "CharacterPanel/LeftArrow"),
        {{"press GarageCanvas/Menus/MainMenu/OptionsButton", "press GarageCanvas/OptionsPanel/Box/ControlsButton"},
         "GarageCanvas/ControlsPanel/Box/Row1/Key"},
    };
    // clang-format on
    for (const Shape& shape : kShapes)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape.name << " " << c.element);
            engine.system().setScreenSize(shape.width, shape.height);
            const auto rectAt = [&](float uiScale) {
                engine.system().setUiScale(uiScale);
                run("load Garage");
                run("frames 2");
                for (const std::string& line : c.open) run(line);
                return engine.scenes().running()->findAny(c.element)->get<platform::RectTransform>()->screenRect();
            };
            const UiRect normal = rectAt(1), large = rectAt(1.5f);
            EXPECT_NEAR(large.width / normal.width, 1.5f, 0.05f);
            EXPECT_NEAR(large.height / normal.height, 1.5f, 0.05f);
            const UiRect whole{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
            EXPECT_TRUE(covers(whole, large)) << "it leaves the screen";
            const SceneObject* banner = engine.scenes().running()->findAny("HouseAdBanner/Card");
            ASSERT_NE(banner, nullptr);
            UiRect meet;
            EXPECT_FALSE(intersect(large, banner->get<platform::RectTransform>()->screenRect(), meet))
                << "it is under the banner";
        }
}

// The rating prompt open together with the crash menu or the licence check: every button of
// both takes a press at its centre, so neither hides the other's.
TEST_F(UiLayout, ThePromptAndTheMenuUnderItKeepEveryButtonPressable) {
    for (const Shape& shape : kShapes)
        for (const char* under : kUnderThePrompt) {
            SCOPED_TRACE(testing::Message() << shape.name << " " << under);
            engine.system().setScreenSize(shape.width, shape.height);
            engine.system().setUiScale(1);
            for (const std::string& line :
                 {std::string("prefs clear"), std::string("prefs set StartGO int 1"), std::string("load OyunYedek"),
                  std::string("frames 2"), std::string("click KontrolSec1.ArrowSec"), "show " + std::string(under),
                  std::string("show WorldCanvas/RatePrompt"), std::string("frames 1")})
                run(line);
            platform::Scene& scene = *engine.scenes().running();
            int buttons = 0;
            const auto check = [&](auto& self, SceneObject& o) -> void {
                if (const auto* b = o.get<platform::Button>(); b && o.activeInHierarchy() && b->clickable()) {
                    ++buttons;
                    const glm::vec2 centre = *platform::EventSystem::screenCentre(o);
                    EXPECT_EQ(scene.system<platform::EventSystem>().receiverAt(centre), &o)
                        << o.path() << " is covered";
                }
                for (const auto& child : o.children()) self(self, *child);
            };
            for (const char* menu : {under, "WorldCanvas/RatePrompt"}) check(check, *scene.findAny(menu));
            EXPECT_GE(buttons, 4);
        }
}

}  // namespace
