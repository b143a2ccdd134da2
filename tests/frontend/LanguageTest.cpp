/*
 * Checks how the garage's language component and the world's one fill their texts from the stored
 * "dilSec", where 1 is Turkish and 2 English. The garage component also stores a first choice,
 * switches the two language groups and toggles on request. Preferences are written before each
 * load, since the garage tests expect the language to be applied as soon as the load returns,
 * without running a frame.
 */
#include <gtest/gtest.h>

#include "frontend/Language.h"
#include "frontend/LanguageOyun.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

class LanguageTest : public testsupport::EngineFixture {
protected:
    // Points into the garage loaded last; loadGarage sets it anew each time.
    frontend::Language* language = nullptr;

    // A garage with all 48 texts, the two language groups and the scene's first `lang`.
    platform::Scene& loadGarage(float sceneLang) {
        // The starting language is part of the scene's name, so each value registers a scene of
        // its own. It is captured by value, so the builder doesn't depend on this call's argument
        // still existing.
        engine.scenes().add("Garage" + std::to_string(sceneLang), [sceneLang](platform::Scene& s) {
            auto& l = s.create("Language").add<frontend::Language>();
            l.lang = sceneLang;
            l.EN = &s.create("EN");
            l.TR = &s.create("TR");
            for (std::size_t i = 0; i < l.texts.size(); ++i) {
                auto& t = s.create("Text" + std::to_string(i + 1)).add<platform::Text>();
                // A marker that no translation uses, so a text still reading "scene" was never
                // touched.
                t.setText("scene");
                l.texts[i] = &t;
            }
        });
        engine.scenes().loadNow("Garage" + std::to_string(sceneLang));
        platform::Scene& s = *engine.scenes().running();
        language = s.findAny("Language")->get<frontend::Language>();
        return s;
    }
    // Fields count from 1 and the array from 0: text(45) reads texts[44].
    std::string text(int field) { return language->texts[field - 1]->text(); }
};

TEST_F(LanguageTest, FirstStartAppliesTheScenesLanguageAndStoresIt) {
    struct Case {
        float lang;
        // The scene's numbering differs from the stored one: lang 0 is stored as 2, lang 1 as 1.
        int dilSec;
        const char* text1;
        const char* text38;
        bool english;
    };
    // clang-format off
    const Case cases[] = {
        {0, 2, "LANGUAGE", "Congratulations! Come back tomorrow and earn more coins.", true},
        {1, 1, "DIL", "Tebrikler! Yarın tekrar gel ve daha fazla altın kazan.", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Without this the second case would find the 2 stored by the first and come up in
        // English.
        engine.prefs().clear();
        platform::Scene& s = loadGarage(c.lang);
        EXPECT_EQ(engine.prefs().readInt("dilSec"), c.dilSec);
        EXPECT_EQ(text(1), c.text1);
        EXPECT_EQ(text(38), c.text38);
        EXPECT_EQ(s.findAny("EN")->activeSelf(), c.english);
        EXPECT_EQ(s.findAny("TR")->activeSelf(), !c.english);
        EXPECT_FLOAT_EQ(language->lang, c.english ? 1 : 0);  // names the other language
    }
}

TEST_F(LanguageTest, TheStoredChoiceWinsOverTheScenesAndTheButtonToggles) {
    engine.prefs().writeInt("dilSec", 1);
    engine.prefs().writeInt("TurkceBildiri", 1);
    // The scene's 0 would choose English, so Turkish texts prove that the stored 1 won.
    loadGarage(0);
    EXPECT_EQ(text(45), "TOPLAMA");
    EXPECT_EQ(text(13), "Satın Alacak Mısın?");
    EXPECT_EQ(engine.prefs().readInt("TurkceBildiri"), 0);  // applying Turkish resets the notice
    // Set again so that the next two toggles can show both outcomes: English keeps the 1, Turkish
    // puts it back to 0.
    engine.prefs().writeInt("TurkceBildiri", 1);
    language->languageChange();
    EXPECT_EQ(text(45), "CHECKPOINT");
    EXPECT_EQ(engine.prefs().readInt("dilSec"), 2);
    EXPECT_EQ(engine.prefs().readInt("TurkceBildiri"), 1);  // English leaves it alone
    language->languageChange();
    EXPECT_EQ(text(45), "TOPLAMA");
    EXPECT_EQ(engine.prefs().readInt("dilSec"), 1);
    EXPECT_EQ(engine.prefs().readInt("TurkceBildiri"), 0);
}

TEST_F(LanguageTest, AnyOtherSceneLangChangesNothing) {
    loadGarage(5);
    EXPECT_EQ(text(1), "scene");
    // Looks for the key itself, to tell a value never stored from one that merely reads as a
    // default.
    EXPECT_EQ(engine.prefs().find("dilSec"), nullptr);
}

TEST_F(LanguageTest, WorldTextsFollowTheStoredLanguageOrStayAsAuthored) {
    struct Case {
        int dilSec;
        const char* text3;
        const char* text13;
    };
    // A stored 0 is neither language, so the authored texts stay. The two columns are texts[2] and
    // texts[12].
    const Case cases[] = {{0, "scene", "scene"}, {1, "Tekrar başlat", "Yükleniyor..."}, {2, "Retry", "Loading..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dilSec);
        engine.prefs().writeInt("dilSec", c.dilSec);
        platform::Scene& s = load(
            [](platform::Scene& s) {
                auto& l = s.create("LanguageOyun").add<frontend::LanguageOyun>();
                for (std::size_t i = 0; i < l.texts.size(); ++i) {
                    auto& t = s.create("Text" + std::to_string(i + 1)).add<platform::Text>();
                    t.setText("scene");
                    l.texts[i] = &t;
                }
            },
            "World");
        // The world's texts are read only after one frame has run, unlike the garage's.
        frames(1);
        auto* l = s.findAny("LanguageOyun")->get<frontend::LanguageOyun>();
        EXPECT_EQ(l->texts[2]->text(), c.text3);
        EXPECT_EQ(l->texts[12]->text(), c.text13);
    }
}

}  // namespace
