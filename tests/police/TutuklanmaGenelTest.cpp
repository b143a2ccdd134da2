/*
 * Tests a traffic stop from the pull-over press to arrest or release. Where a test needs a car in
 * range, it writes the sensor's botAraba field by hand, so no collider takes part. KenaraCek stops
 * that car, freezes the police body, opens the menu and draws a record number into sayi, whose
 * texts depend on the dilSec preference; Arrest and SerbestBirak end the stop. Most checks follow
 * the call with no frame between, so the effects have to happen inside it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "police/Tutuklanma.h"
#include "police/TutuklanmaGenel.h"
#include "support/EngineFixture.h"
#include "traffic/Waypoints.h"

namespace {

using platform::SceneObject;

// The police car with its sensor, two traffic cars and the controller with its menu and texts.
class TutuklanmaGenelTest : public testsupport::EngineFixture {
protected:
    police::TutuklanmaGenel* controller = nullptr;
    police::Tutuklanma* sensor = nullptr;
    platform::RigidBody* policeBody = nullptr;
    SceneObject* menu = nullptr;
    SceneObject* card = nullptr;
    SceneObject* button = nullptr;

    void SetUp() override {
        load([](platform::Scene& s) {
            SceneObject& car = s.create("Cars").addChild("test").addChild("PoliceCar1");
            car.add<platform::RigidBody>();
            car.addChild("Tutuklanma").add<police::Tutuklanma>();
            SceneObject& bots = s.create("BotCars");
            bots.addChild("BotAraba3").addChild("BotCar3").add<traffic::Waypoints>();
            bots.addChild("BotAraba2").addChild("BotCar2").add<traffic::Waypoints>();
            SceneObject& scripts = s.create("Scripts");
            auto& c = scripts.add<police::TutuklanmaGenel>();
            c.ArrestMenu = s.create("ArrestMenu");
            // Starts closed, so an active menu later can only come from a press or from the test
            // itself.
            c.ArrestMenu->setActive(false);
            c.lisansResim = s.create("Licence");
            c.KenaraCekk = s.create("KenaraCek");
            auto text = [&](const char* name) {
                auto& t = s.create(name).add<platform::Text>();
                // The marker text lets a test see which texts the controller has left untouched.
                t.setText("scene");
                return platform::Ref<platform::Text>(t);
            };
            c.officer = text("Officer");
            c.man = text("Man");
            c.Isim = text("Isim");
            c.Memleket = text("Memleket");
            c.Yas = text("Yas");
            c.Gecerlilik = text("Gecerlilik");
            for (auto* sound : {&c.Duduk, &c.Kelepce, &c.click}) {
                *sound = s.create("Sound").add<platform::SoundSource>();
                (*sound)->clip = "whistle";
            }
        });
        platform::Scene& s = *engine.scenes().running();
        controller = s.findAny("Scripts")->get<police::TutuklanmaGenel>();
        sensor = s.findAny("Cars/test/PoliceCar1/Tutuklanma")->get<police::Tutuklanma>();
        policeBody = s.findAny("Cars/test/PoliceCar1")->get<platform::RigidBody>();
        menu = s.findAny("ArrestMenu");
        card = s.findAny("Licence");
        button = s.findAny("KenaraCek");
        frames(1);
    }
    // Gives null when nothing is at the path, as after an arrest. driver() dereferences the
    // result, so it is only for a car that still exists.
    SceneObject* car(const char* path) { return engine.scenes().running()->findAny(path); }
    traffic::Waypoints& driver(const char* path) { return *car(path)->get<traffic::Waypoints>(); }
    void inRange(const char* path) { sensor->botAraba = car(path); }
};

TEST_F(TutuklanmaGenelTest, BindsTheSensorAndBodyOfTheFirstCar) {
    // SetUp assigns neither script nor Car, so a match shows that the controller found both by
    // itself.
    EXPECT_EQ(controller->script.get(), sensor);
    EXPECT_EQ(controller->Car.get(), policeBody);
}

TEST_F(TutuklanmaGenelTest, PullOverStopsTheCarFreezesThePoliceCarAndOpensTheMenu) {
    engine.prefs().writeInt("dilSec", 2);
    inRange("BotCars/BotAraba3/BotCar3");
    controller->KenaraCek();
    // Top speed and current speed are both 0 with no frame in between: the car halts at once and
    // has nothing to speed up to.
    EXPECT_EQ(driver("BotCars/BotAraba3/BotCar3").maxSpeed, 0);
    EXPECT_EQ(driver("BotCars/BotAraba3/BotCar3").speed, 0);
    EXPECT_TRUE(driver("BotCars/BotAraba3/BotCar3").wheelsStopped());
    EXPECT_TRUE(controller->Duduk->isPlaying());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_TRUE(policeBody->isKinematic());
    EXPECT_GE(controller->sayi, 1);
    EXPECT_LE(controller->sayi, 10);
}

// The name on each licence shows the right record came up; "-" marks a refusal.
TEST_F(TutuklanmaGenelTest, EachDrawShowsItsOwnRecordInEachLanguage) {
    // names is indexed by sayi - 1: with dilSec 2, a draw of 2 expects Corvin and a draw of 5
    // expects a refusal.
    struct Case {
        int dilSec;
        std::array<const char*, 10> names;
    };
    // clang-format off
    const Case cases[] = {
        {2, {"-", "Corvin", "Lunet", "Haskel", "-", "Bramley", "Orrin", "Tamsin", "Rowena", "-"}},
        {1, {"-", "Cengiz Bozdağ", "-", "Tolga Uçarer", "Bülent Sarıçam", "Nesrin Dumlupınar", "Faruk Tezcanlı",
             "Sevgi Ölmezoğlu", "-", "Kenan Işıkçı"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dilSec);
        engine.prefs().writeInt("dilSec", c.dilSec);
        inRange("BotCars/BotAraba3/BotCar3");
        std::set<int> seen;
        // Both cases share one scene, so the second starts from the last name the first one left,
        // not from "scene".
        std::string lastName = controller->Isim->text();
        // Draws are random, so the loop presses until all ten numbers have come up. If they are
        // equally likely, 200 presses miss one of them less than once in a hundred million runs.
        for (int press = 0; press < 200 && seen.size() < 10; ++press) {
            controller->KenaraCek();
            const int sayi = controller->sayi;
            // Asserted before the lookup, since a sayi of 0 would turn into a huge index and 11
            // would read past the ten names.
            ASSERT_GE(sayi, 1);
            ASSERT_LE(sayi, 10);
            seen.insert(sayi);
            const std::string expected = c.names[static_cast<std::size_t>(sayi - 1)];
            SCOPED_TRACE(sayi);
            const bool refuses = expected == "-";
            EXPECT_EQ(card->activeSelf(), !refuses);
            // A refusal leaves the last licence's texts as they were.
            EXPECT_EQ(controller->Isim->text(), refuses ? lastName : expected);
            lastName = controller->Isim->text();
        }
        EXPECT_EQ(seen.size(), 10u);
    }
}

TEST_F(TutuklanmaGenelTest, SomeRecordsWordForWord) {
    struct Case {
        int dilSec;
        int sayi;
        const char* officer;
        const char* man;
        const char* town;
        const char* age;
        const char* date;
    };
    // clang-format off
    const Case cases[] = {
        {2, 2, "Hi, show your documents!", "Sure officer", "New York", "26", "15.09.2025"},
        {2, 5, "Show your documents please.", "My dad is very rich man. You don't want to lose your job right?", "", "", ""},
        {1, 8, "İyi yolculuklar, ehliyetinizi görebilir miyim?", "Tabi ki buyrun", "İstanbul", "32", "03.01.2024"},
        {1, 9, "İyi günler, ehliyetinizi görebilir miyim lütfen?", "Göremezsin!", "", "", ""},
    };
    // clang-format on
    engine.random().seed(7);
    inRange("BotCars/BotAraba3/BotCar3");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dilSec << " " << c.sayi);
        engine.prefs().writeInt("dilSec", c.dilSec);
        // The number can't be chosen, so the test presses until the wanted one is drawn, 500 times
        // at most.
        for (int press = 0; press < 500 && controller->sayi != c.sayi; ++press) controller->KenaraCek();
        ASSERT_EQ(controller->sayi, c.sayi);
        EXPECT_EQ(controller->officer->text(), c.officer);
        EXPECT_EQ(controller->man->text(), c.man);
        if (*c.town) {
            EXPECT_EQ(controller->Memleket->text(), c.town);
            EXPECT_EQ(controller->Yas->text(), c.age);
            EXPECT_EQ(controller->Gecerlilik->text(), c.date);
        }
        // 0 is no record number, so the next case has to press at least once in its own language,
        // even if it wants the same number.
        controller->sayi = 0;
    }
}

// No dilSec is written here. The stop itself does not depend on it; only the record's texts do.
TEST_F(TutuklanmaGenelTest, WithNoLanguageTheMenuOpensButNoTextChanges) {
    inRange("BotCars/BotAraba3/BotCar3");
    controller->KenaraCek();
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_TRUE(controller->Duduk->isPlaying());
    for (const auto* t : {&controller->officer, &controller->man, &controller->Isim, &controller->Gecerlilik})
        EXPECT_EQ((*t)->text(), "scene");
    EXPECT_TRUE(card->activeSelf());
}

// Covers two ways of having no car: botAraba never set, and botAraba set to a car destroyed since.
// The checks follow both presses, so neither may have left a trace.
TEST_F(TutuklanmaGenelTest, NoCarInRangeOpensNothing) {
    controller->KenaraCek();
    inRange("BotCars/BotAraba3/BotCar3");
    car("BotCars/BotAraba3/BotCar3")->destroy();
    frames(1);
    controller->KenaraCek();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(policeBody->isKinematic());
    EXPECT_FALSE(controller->Duduk->isPlaying());
}

// Release comes first because it leaves the car alive for a second stop, while arrest destroys it.
TEST_F(TutuklanmaGenelTest, ArrestDestroysTheCarAndReleaseSendsItOnAtEight) {
    inRange("BotCars/BotAraba3/BotCar3");
    controller->KenaraCek();
    controller->SerbestBirak();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(policeBody->isKinematic());
    EXPECT_TRUE(controller->click->isPlaying());
    EXPECT_EQ(driver("BotCars/BotAraba3/BotCar3").maxSpeed, 8);
    EXPECT_FALSE(driver("BotCars/BotAraba3/BotCar3").wheelsStopped());
    EXPECT_TRUE(button->activeSelf());  // release leaves the button alone

    controller->KenaraCek();
    controller->Arrest();
    EXPECT_TRUE(controller->Kelepce->isPlaying());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(policeBody->isKinematic());
    EXPECT_FALSE(button->activeSelf());
    frames(1);
    EXPECT_EQ(car("BotCars/BotAraba3/BotCar3"), nullptr);
    EXPECT_EQ(car("BotCars/BotAraba3")->children().size(), 0u);
    // With the car gone both buttons only close the menu and free the police car.
    controller->ArrestMenu->setActive(true);
    // Arrest has already closed the menu and freed the body. Setting both back by hand gives
    // SerbestBirak something to undo; otherwise the checks below would pass without it.
    policeBody->setKinematic(true);
    controller->SerbestBirak();
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(policeBody->isKinematic());
}

// A second press on another car lets the first one go, or it would stand at top speed 0 for good.
TEST_F(TutuklanmaGenelTest, ASecondPressOnAnotherCarLetsTheFirstDriveOn) {
    inRange("BotCars/BotAraba3/BotCar3");
    controller->KenaraCek();
    inRange("BotCars/BotAraba2/BotCar2");
    controller->KenaraCek();
    EXPECT_EQ(driver("BotCars/BotAraba3/BotCar3").maxSpeed, 8);
    EXPECT_FALSE(driver("BotCars/BotAraba3/BotCar3").wheelsStopped());
    EXPECT_EQ(driver("BotCars/BotAraba2/BotCar2").maxSpeed, 0);
    EXPECT_EQ(controller->obje2.get(), car("BotCars/BotAraba2/BotCar2"));
    // The same car again changes nothing for it.
    controller->KenaraCek();
    // Were the car taken for a previous one and let go after the stop, its top speed would be 8
    // here.
    EXPECT_EQ(driver("BotCars/BotAraba2/BotCar2").maxSpeed, 0);
}

// The menu is opened by hand so that a call that did run would show by closing it. This differs
// from a sensor whose car is gone, where SerbestBirak does close the menu.
TEST_F(TutuklanmaGenelTest, WithoutASensorNothingHappens) {
    controller->script = nullptr;
    controller->ArrestMenu->setActive(true);
    controller->Arrest();
    controller->SerbestBirak();
    EXPECT_TRUE(menu->activeSelf());
}

}  // namespace
