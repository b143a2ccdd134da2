/*
 * Runs the garage's shop scripts one at a time and checks what they show and what they store:
 * paint, tint, rims with their camber, stickers, light colours, spoilers and the plate. A test
 * writes the prefs, opens a script through `open`, calls its operations and compares scene objects
 * and prefs with the expected values. The prefs outlive a scene load, so opening a script a second
 * time shows what a player finds on coming back. The rim tests share CamberRig, which ties the
 * wheels to the two camber sliders.
 */
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "core/SceneNames.h"
#include "garage/CarTextField.h"
#include "garage/LightColors.h"
#include "garage/RotateWithSlider.h"
#include "garage/ShopFixture.h"
#include "garage/Spoilers.h"
#include "garage/Stickers.h"
#include "garage/WheelsSec.h"
#include "garage/ZarvoColor.h"

using namespace platform;
using garagetest::ScriptProbe;

namespace {

// Compares with a small tolerance, so float rounding does not fail a colour, and a failure names
// its component.
void expectColor(glm::vec4 actual, glm::vec4 expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

// One shop script, every reference wired, in a scene named `sceneName`, started.
class ShopDifferences : public testsupport::EngineFixture {
protected:
    // `extra` runs after the wiring and before the script starts, so a test can replace a wired
    // reference or set the scene's own colours there. The reference returned belongs to the newest
    // scene; call `open` again and use the new one.
    template <class T>
    T& open(std::function<void(T&, SceneObject&)> extra = {},
            std::string sceneName = std::string(core::names::kGarageScene)) {
        T* made = nullptr;
        // The lambda holds `made` and `extra` by reference, so `build` must not be called once
        // `open` has returned.
        build = [&](Scene& scene) {
            SceneObject& o = scene.create("Shop");
            made = &o.add<T>();
            garagetest::wireEveryReference(*made, o);
            if (extra) extra(*made, o);
        };
        load([this](Scene& scene) { build(scene); }, sceneName);
        frames(1);
        return *made;
    }
    std::function<void(Scene&)> build;
};

TEST_F(ShopDifferences, WhiteIsLighterAfterASceneStartThanRightAfterChoosingIt) {
    // ColorN2 marks the white paint as owned, so choosing it needs no purchase and the next start
    // finds it saved.
    engine.prefs().writeInt("ColorN2", 1);
    auto& z = open<garage::ZarvoColor>();
    z.RenkDegisWhite();
    expectColor(z.araba->color(), {0.7f, 0.7f, 0.7f, 1});
    auto& again = open<garage::ZarvoColor>();
    expectColor(again.araba->color(), {0.9f, 0.9f, 0.9f, 1});
}

TEST_F(ShopDifferences, TooFewCoinsPutsTheSavedPaintAndTintBack) {
    struct Case {
        const char* name;
        const char* choose;
        const char* yes;
    };
    const Case cases[] = {{"paint 5", "RenkDegisYellow", "BuyYES"}, {"tint 6", "CamDegis7", "WindowBuyYES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.prefs().clear();
        engine.prefs().writeInt("coin", 1999);
        engine.prefs().writeInt("ColorN3", 1);
        engine.prefs().writeInt("ArabaRenk", 3);
        engine.prefs().writeInt("WindowN2", 1);
        engine.prefs().writeInt("ArabaCam", 2);
        auto& z = open<garage::ZarvoColor>();
        ScriptProbe(z).call(c.choose);
        // YES buys nothing with 1999 coins. Saved paint 3 and saved tint 2 must both show
        // afterwards, whichever of the two was tried.
        ScriptProbe(z).call(c.yes);
        expectColor(z.araba->color(), {0.1f, 0.3f, 0.6f, 1});
        expectColor(z.Cam->color(), {0, 0, 0, 0.65f});
        EXPECT_EQ(engine.prefs().readInt("coin"), 1999);
    }
}

TEST_F(ShopDifferences, AnOutOfRangePaintLeavesTheSceneColourButStillAppliesTheRest) {
    engine.prefs().writeInt("ArabaRenk", 20);
    engine.prefs().writeInt("ArabaCam", 3);
    engine.prefs().writeInt("ColorN4", 1);
    auto& z = open<garage::ZarvoColor>([](garage::ZarvoColor& s, SceneObject&) {
        s.araba->setColor({0.2f, 0.2f, 0.2f, 1});
    });
    expectColor(z.araba->color(), {0.2f, 0.2f, 0.2f, 1});
    expectColor(z.Cam->color(), {0, 0, 0, 0.9f});
    // Names count from 1 and the array from 0: ColorN4 opens padlock 3. That it is open shows that
    // the set-up went on past the paint value 20.
    EXPECT_FALSE(z.paint.parts.padlocks[3]->activeSelf());
}

// Rim sets whose FL and BR wheels carry the camber tags, with both camber sliders listening.
struct CamberRig {
    garage::WheelsSec* shop;
    // Index 0 is the default rims, 1 to 13 are the sets on sale. The pointers belong to the scene
    // buildRims filled, so every `open` needs a rig filled anew.
    std::array<SceneObject*, 14> frontWheel, rearWheel;
    Slider* front;
    Slider* rear;
};

void buildRims(garage::WheelsSec& w, SceneObject& o, CamberRig& rig) {
    // The rig has room for 14 sets, so rimSets must not grow past that without the arrays in
    // CamberRig growing too.
    for (std::size_t set = 0; set < w.rimSets.size(); ++set) {
        SceneObject& group = o.addChild("Teker" + std::to_string(set));
        rig.frontWheel[set] = &group.addChild("FL");
        rig.frontWheel[set]->setTag(std::string(core::names::kTagWheelFL));
        rig.rearWheel[set] = &group.addChild("BR");
        rig.rearWheel[set]->setTag(std::string(core::names::kTagWheelBR));
        // Only the default set starts on show; any other set seen later was switched on by the
        // shop.
        group.setActive(set == 0);
        w.rimSets[set] = group;
    }
    // Number 0 goes with slider1, the front wheels and "CamberNew"; number 1 with slider2, the
    // rear wheels and "CamberNew2".
    for (auto [sayi, slider] : {std::pair{0, &w.slider1}, std::pair{1, &w.slider2}}) {
        (*slider)->setRange(-15, 15);
        auto& r = o.addChild("Camber" + std::to_string(sayi)).add<garage::RotateWithSlider>();
        r.sayi = sayi;
        r.slider = *slider;
    }
    rig.front = w.slider1.get();
    rig.rear = w.slider2.get();
}

// Brings an angle given as 0 to 360 back to a signed one: 352 becomes -8, so it can be compared
// with a camber.
float tilt(const SceneObject& wheel) {
    const float z = wheel.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Exactly one set on show, tilted by exactly the saved camber; every hidden set stands straight.
void expectCamberOnShowOnly(const CamberRig& rig, std::size_t shownSet, float front, float rear) {
    for (std::size_t set = 0; set < rig.frontWheel.size(); ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set);
        const bool onShow = set == shownSet;
        EXPECT_EQ(rig.frontWheel[set]->parent()->activeSelf(), onShow);
        // The tilt has the opposite sign of the slider's value: a front camber of 8 stands as -8
        // on the wheel.
        EXPECT_NEAR(tilt(*rig.frontWheel[set]), onShow ? -front : 0, 1e-3);
        EXPECT_NEAR(tilt(*rig.rearWheel[set]), onShow ? -rear : 0, 1e-3);
    }
}

TEST_F(ShopDifferences, EveryRimChoiceResetsTheCamberAndLeavesTheShownSetStraight) {
    struct Case {
        const char* name;
        const char* choose;
        bool owned;
        std::size_t shownSet;
    };
    // A rim that is not owned is still put on show when chosen, so it must lose the old camber
    // just as an owned one does.
    const Case cases[] = {{"rim 2 not owned", "Wheel2", false, 2},
                          {"rim 2 owned", "Wheel2", true, 2},
                          {"default rims", "WheelNO", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.prefs().clear();
        if (c.owned) engine.prefs().writeInt("WheelN2", 1);
        CamberRig rig{};
        auto& w = open<garage::WheelsSec>([&](garage::WheelsSec& s, SceneObject& o) { buildRims(s, o, rig); });
        // Starts from a camber other than zero on both axles; otherwise the reset could not be
        // seen.
        rig.front->setValue(8);
        rig.rear->setValue(-4);
        expectCamberOnShowOnly(rig, 0, 8, -4);
        ScriptProbe(w).call(c.choose);
        EXPECT_EQ(engine.prefs().readFloat("CamberNew"), 0.0f);
        EXPECT_EQ(engine.prefs().readFloat("CamberNew2"), 0.0f);
        EXPECT_EQ(rig.front->value(), 0.0f);
        EXPECT_EQ(rig.rear->value(), 0.0f);
        expectCamberOnShowOnly(rig, c.shownSet, 0, 0);
        // The sliders still tilt what is on show from there.
        rig.front->setValue(5);
        // The tilt has to be 5 exactly. A rest of the old 8 on the wheel or in the script would
        // show up here.
        expectCamberOnShowOnly(rig, c.shownSet, 5, 0);
    }
}

TEST_F(ShopDifferences, TheSetOnShowCarriesTheSavedCamberAfterLoadYesAndNo) {
    // Saved camber 8 front, -4 rear throughout; "act" runs after the garage has started.
    struct Case {
        const char* name;
        int savedWheels;
        int coins;
        std::function<void(garage::WheelsSec&)> act;
        std::size_t shownSet;
        float front, rear;  // what the store holds afterwards
    };
    // clang-format off
    const Case cases[] = {
        {"load with rim 5 saved", 5, 0, {}, 5, 8, -4},
        {"load with a saved value past the catalogue", 14, 0, {}, 0, 8, -4},
        {"load with a negative saved value", -1, 0, {}, 0, 8, -4},
        {"NO after previewing rim 3", 0, 0,
         [](garage::WheelsSec& w) {
             // Choosing already sets the stored camber to 0, so NO brings back the default rims
             // but not the 8 and -4.
             w.choose(3);
             w.WheelBuyNO();
         },
         0, 0, 0},
        {"YES buying rim 3", 0, 3000,
         [](garage::WheelsSec& w) {
             w.choose(3);
             w.WheelBuyYES();
         },
         3, 0, 0},
        {"YES with too few coins", 0, 2999,
         [](garage::WheelsSec& w) {
             // One coin fewer than in the case above: rim 3 stays on show, unlike paint and tint,
             // which go back to the saved ones.
             w.choose(3);
             w.WheelBuyYES();
         },
         3, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.prefs().clear();
        engine.prefs().writeInt("Wheels", c.savedWheels);
        // Ownership is written only for sets that can be bought: 0 is the default, and -1 and 14
        // name none.
        if (c.savedWheels > 0 && c.savedWheels <= 13)
            engine.prefs().writeInt("WheelN" + std::to_string(c.savedWheels), 1);
        engine.prefs().writeInt("coin", c.coins);
        engine.prefs().writeFloat("CamberNew", 8);
        engine.prefs().writeFloat("CamberNew2", -4);
        CamberRig rig{};
        auto& w = open<garage::WheelsSec>([&](garage::WheelsSec& s, SceneObject& o) { buildRims(s, o, rig); });
        // The load-only cases leave `act` empty, and calling an empty std::function throws.
        if (c.act) c.act(w);
        EXPECT_EQ(engine.prefs().readFloat("CamberNew"), c.front);
        EXPECT_EQ(engine.prefs().readFloat("CamberNew2"), c.rear);
        expectCamberOnShowOnly(rig, c.shownSet, c.front, c.rear);
    }
}

TEST_F(ShopDifferences, TheCamberSliderTiltsByTheChangeAndRestoresTheSavedValueAtLoad) {
    engine.prefs().writeFloat("CamberNew2", 6);
    CamberRig rig{};
    open<garage::WheelsSec>([&](garage::WheelsSec& s, SceneObject& o) { buildRims(s, o, rig); });
    // The slider takes the saved 6 at load and tilts the wheel with it, before anyone moves it.
    EXPECT_EQ(rig.rear->value(), 6.0f);
    EXPECT_NEAR(tilt(*rig.rearWheel[0]), -6, 1e-3);
    rig.front->setValue(8);
    EXPECT_NEAR(tilt(*rig.frontWheel[0]), -8, 1e-3);
    rig.front->setValue(3);
    // Only the difference is turned: from 8 to 3 the wheel goes back by 5 and ends at -3. Adding
    // the full value would give -11.
    EXPECT_NEAR(tilt(*rig.frontWheel[0]), -3, 1e-3);
    EXPECT_EQ(engine.prefs().readFloat("CamberNew"), 3.0f);
}

TEST_F(ShopDifferences, TakingTheStickersOffKeepsTheSavedSet) {
    engine.prefs().writeInt("StickerN5", 1);
    engine.prefs().writeInt("Stickers", 5);
    auto& s = open<garage::Stickers>();
    // Saved set 5 is index 4 in the array.
    EXPECT_TRUE(s.stickerSets[4]->activeSelf());
    s.StickerNO();
    EXPECT_FALSE(s.stickerSets[4]->activeSelf());
    // StickerNO only hides the set; the store keeps 5, so the next start shows it again.
    EXPECT_EQ(engine.prefs().readInt("Stickers"), 5);
    auto& again = open<garage::Stickers>();
    EXPECT_TRUE(again.stickerSets[4]->activeSelf());
}

TEST_F(ShopDifferences, LightColourOneKeepsTheScenesColourAtSceneStart) {
    const glm::vec4 sceneColor{0.2f, 0.4f, 0.6f, 1};
    auto paintScene = [&](garage::LightColors& l, SceneObject&) { l.Light1->setColor(sceneColor); };
    struct Case {
        int saved;
        glm::vec4 expected;
    };
    // At a start, 1 and the unknown 9 leave the scene's colour alone, 4 gives blue and 0 gives
    // white.
    const Case cases[] = {{1, sceneColor}, {4, {0, 0, 1, 1}}, {0, {1, 1, 1, 1}}, {9, sceneColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        engine.prefs().writeInt("LightColors", c.saved);
        auto& l = open<garage::LightColors>(paintScene);
        expectColor(l.Light1->color(), c.expected);
    }
    engine.prefs().writeInt("LightColorsN1", 1);
    auto& l = open<garage::LightColors>(paintScene);
    // Choosing colour 1 does paint the lights white, although loading with 1 saved does not touch
    // them.
    l.choose(1);
    expectColor(l.Light1->color(), {1, 1, 1, 1});
    expectColor(l.LensLight2->color, {1, 1, 1, 1});
}

TEST_F(ShopDifferences, ThePlateChangeCostsFiveHundredEveryPress) {
    struct Case {
        int balance;
        bool applied;
        int after;
    };
    // 500 is just enough and leaves 0; with 499 nothing is taken and the old plate stays.
    for (const Case& c : {Case{500, true, 0}, Case{499, false, 499}}) {
        SCOPED_TRACE(c.balance);
        engine.prefs().clear();
        engine.prefs().writeInt("coin", c.balance);
        engine.prefs().writeText("tutorialTextKeyName", "OLD 1");
        garage::PlateTextField* plate = nullptr;
        auto& sp = open<garage::Spoilers>([&](garage::Spoilers& s, SceneObject& o) {
            plate = &o.addChild("Plate").add<garage::PlateTextField>();
            garagetest::wireEveryReference(*plate, plate->object());
            // Replaces the reference wired before, so the shop works on the plate field the test
            // holds.
            s.saveScript = *plate;
            // Hidden beforehand, so that if it shows at the end, the refused press has switched it
            // on.
            s.counter.notEnough->setActive(false);
        });
        EXPECT_EQ(plate->inputText->text(), "OLD 1") << "the field opens with the saved plate in the garage";
        plate->inputText->setText("34 ABC 12");
        sp.PlakaDegis();
        EXPECT_EQ(engine.prefs().readInt("coin"), c.after);
        const std::string shown = c.applied ? "34 ABC 12" : "OLD 1";
        EXPECT_EQ(plate->protext->text(), shown);
        EXPECT_EQ(plate->protext2->text(), shown);
        EXPECT_EQ(engine.prefs().readText("tutorialTextKeyName"), shown);
        // The typed text stays in the field whether or not the change was paid for.
        EXPECT_EQ(plate->inputText->text(), "34 ABC 12");
        EXPECT_EQ(sp.counter.click->isPlaying(), c.applied);
        EXPECT_EQ(sp.counter.notEnough->activeSelf(), !c.applied);
    }
}

TEST_F(ShopDifferences, OnTheWorldCarTheSavedPartsShowAndPadlocksAreLeftAlone) {
    engine.prefs().writeInt("SpoilerN4", 1);
    engine.prefs().writeInt("Spoiler", 4);
    engine.prefs().writeText("tutorialTextKeyName", "34 ABC 12");
    garage::PlateTextField* plate = nullptr;
    auto& sp = open<garage::Spoilers>(
        [&](garage::Spoilers& s, SceneObject& o) {
            // All spoilers are hidden first, so the one on show was switched on from the saved
            // value 4, which is index 3.
            for (auto& spoiler : s.spoiler) spoiler->setActive(false);
            plate = &o.addChild("Plate").add<garage::PlateTextField>();
            garagetest::wireEveryReference(*plate, plate->object());
        },
        std::string(core::names::kWorldScene));
    EXPECT_TRUE(sp.spoiler[3]->activeSelf());
    // The spoiler is owned, yet its padlock is still active: in the world scene the script does
    // not touch padlocks.
    EXPECT_TRUE(sp.shop.parts.padlocks[3]->activeSelf());
    EXPECT_EQ(plate->protext->text(), "34 ABC 12");
    EXPECT_EQ(plate->inputText->text(), "") << "the input field is the garage's";
}

}  // namespace
