/*
 * Builds the pull-over controls and wires them to one controller. The controller is added first,
 * because the menu builders store references to the texts they make straight into its fields.
 * Fixed captions are also entered in the language script's table, while the speech lines and
 * licence values are not and start as "...". Buttons, their keys and the menu's back key call the
 * controller by operation name, so renaming an operation there means changing the string here.
 * Last, each police car found with a sensor gets a range script, and these scripts share the one
 * pull-over button.
 */
#include "scenes/PullOverControls.h"

#include <string>

#include "core/KeyTables.h"
#include "core/SceneNames.h"
#include "frontend/LanguagePolis.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/KeyShortcut.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "police/Tutuklanma.h"
#include "police/TutuklanmaGenel.h"
#include "scenes/CaptionBanner.h"
#include "scenes/UiParts.h"
#include "vehicle/PoliceCarLookup.h"

namespace scenes {
namespace {

using glm::vec2;
using platform::SceneObject;
using platform::Text;

using frontend::PoliceText;

constexpr glm::vec4 kCardColor{0.93f, 0.9f, 0.8f, 1};
constexpr glm::vec4 kInkColor{0.12f, 0.14f, 0.2f, 1};
constexpr glm::vec4 kSpeechColor{0.97f, 0.97f, 0.97f, 0.95f};
constexpr glm::vec4 kPullOverColor{0.1f, 0.3f, 0.85f, 1};

// Captions are built in English; tracking a text is what lets the language script reach it
// afterwards.
std::string_view english(PoliceText field) { return frontend::text(field).english; }

struct Captions {
    frontend::LanguagePolis& language;
    // Files the text under its field's slot and hands the same text back, so a call can wrap the
    // label's creation and still be styled. Tracking a second text for a field replaces the first,
    // so a caption shown in two places needs two fields.
    Text& track(PoliceText field, Text& text) {
        language.texts[frontend::slot(field)] = text;
        return text;
    }
};

// Each call adds another source to the same object, so the three sounds on `scripts` share one
// type. Keep the returned reference: looking a source up by type would not tell them apart.
platform::SoundSource& sound(SceneObject& on, std::string_view clip) {
    auto& s = on.add<platform::SoundSource>();
    s.clip = std::string(clip);
    return s;
}

Text& dark(Text& t) {
    t.setColor(kInkColor);
    return t;
}

// A speech panel: who speaks, above what they say.
Text& speech(SceneObject& menu, std::string name, PoliceText speaker, vec2 at, Captions& captions) {
    SceneObject& box = ui::panel(menu, std::move(name), at, {1180, 230}, kSpeechColor).object();
    Text& who = dark(captions.track(speaker, ui::label(box, "Speaker", english(speaker), {-400, -70}, {340, 70}, 44)));
    who.bold = true;
    // Only the speaker's name is tracked. The spoken line is left out of the language table and
    // returned, for the caller to store in the controller.
    Text& line = dark(ui::label(box, "Line", "...", {0, 30}, {1120, 130}, 50));
    return line;
}

// A face drawn from plain shapes: a head, hair and shoulders on a light ground.
void portrait(SceneObject& card, vec2 at) {
    SceneObject& photo = ui::panel(card, "Portrait", at, {260, 320}, {0.72f, 0.8f, 0.88f, 1}).object();
    platform::Image& shoulders = ui::panel(photo, "Shoulders", {0, 110}, {230, 130}, {0.2f, 0.25f, 0.4f, 1});
    shoulders.sprite = "rounded";
    // The hair goes in before the head, which then covers its middle: the hair spans y -145 to 5
    // and the head -115 to 35, leaving 30 units of hair on top and 10 at each side.
    platform::Image& hair = ui::panel(photo, "Hair", {0, -70}, {150, 150}, {0.25f, 0.16f, 0.1f, 1});
    hair.sprite = "circle";
    platform::Image& head = ui::panel(photo, "Head", {0, -40}, {130, 150}, {0.93f, 0.76f, 0.62f, 1});
    head.sprite = "circle";
}

// The licence card: the portrait beside four labelled values.
SceneObject& licenceCard(SceneObject& menu, police::TutuklanmaGenel& controller, Captions& captions) {
    SceneObject& card = ui::panel(menu, "LisansResim", {540, -230}, {980, 480}, kCardColor).object();
    card.get<platform::Image>()->sprite = "rounded";
    Text& title =
        dark(captions.track(PoliceText::LicenceTitle,
                            ui::label(card, "Title", english(PoliceText::LicenceTitle), {0, -180}, {940, 80}, 56)));
    title.bold = true;
    portrait(card, {-320, 50});
    struct Row {
        const char* name;
        PoliceText label;
        platform::Ref<Text>* value;
    };
    // Each row points at the controller field that will hold its value text, so the loop both
    // draws the row and wires it. A new row needs a field in the controller and a caption in
    // PoliceText.
    const Row rows[] = {{"Isim", PoliceText::Name, &controller.Isim},
                        {"Memleket", PoliceText::HomeTown, &controller.Memleket},
                        {"Yas", PoliceText::Age, &controller.Yas},
                        {"Gecerlilik", PoliceText::ValidUntil, &controller.Gecerlilik}};
    // y grows downwards: the four rows are centred at -80, 10, 100 and 190. The last ends at 220,
    // inside the card's lower edge at 240, so a fifth row would need a taller card or a smaller
    // step.
    float y = -80;
    for (const Row& row : rows) {
        Text& label = dark(captions.track(
            row.label, ui::label(card, std::string(row.name) + "Label", english(row.label), {-50, y}, {300, 60}, 40)));
        label.alignment = platform::TextAnchor::MiddleLeft;
        Text& value = dark(ui::label(card, row.name, "...", {250, y}, {460, 60}, 46));
        value.alignment = platform::TextAnchor::MiddleLeft;
        value.bold = true;
        *row.value = value;
        y += 90;
    }
    return card;
}

SceneObject& arrestMenu(SceneObject& menus, police::TutuklanmaGenel& controller, Captions& captions) {
    SceneObject& menu = ui::fill(menus, "ArrestMenu");
    auto& shade = menu.add<platform::Image>();
    shade.setColor({0, 0, 0, 0.35f});
    // The pull-over button, under the menu, takes a second press that stops the car afresh.
    shade.raycastTarget = false;
    // Each speech panel is 230 high and their centres are 250 apart, which leaves a gap of 20.
    // Their right edge is at x 30 and the licence card begins at 50.
    controller.officer = speech(menu, "OfficerSpeech", PoliceText::Officer, {-560, -400}, captions);
    controller.man = speech(menu, "DriverSpeech", PoliceText::Driver, {-560, -150}, captions);
    controller.lisansResim = licenceCard(menu, controller, captions);
    struct Choice {
        const char* name;
        PoliceText caption;
        const char* operation;
        float x;
        glm::vec4 color;
        const platform::KeyBinding* key;
    };
    for (const Choice& c :
         {Choice{"ArrestButton", PoliceText::Arrest, "Arrest", -840, ui::kDangerColor, &core::controls::kArrest},
          Choice{"ReleaseButton", PoliceText::Release, "SerbestBirak", -260, ui::kButtonColor,
                 &core::controls::kRelease}}) {
        ui::ButtonParts b = ui::button(menu, c.name, english(c.caption), {c.x, 100}, {540, 140}, c.color);
        captions.track(c.caption, b.caption);
        ui::onClick(b.object, controller, c.operation);
        b.object.add<platform::KeyShortcut>(*c.key);
    }
    // The menus' back key and the pad's B, the way back out of a menu, release too. A key of its
    // own, since RELEASE already has G.
    SceneObject& back = menu.addChild("BackKey");
    // This child has no image or caption; it exists to carry a click binding for the back key. It
    // calls the same operation as the RELEASE button, so both ways out end the stop alike.
    back.add<platform::EventBindings>().bindOperation(platform::PointerEventType::Click, controller, "SerbestBirak");
    ui::onBack(back);
    // Hidden only once its parts are built and wired, so the controller already holds its texts
    // when the menu is first shown.
    menu.setActive(false);
    return menu;
}

}  // namespace

void buildPullOverControls(platform::Scene& scene, SceneObject& scripts, SceneObject& panel, SceneObject& menus,
                           frontend::LanguagePolis& language) {
    Captions captions{language};
    auto& controller = scripts.add<police::TutuklanmaGenel>();
    controller.Duduk = sound(scripts, "whistle");
    controller.Kelepce = sound(scripts, "handcuffs");
    controller.click = sound(scripts, "click");

    // The menu builder fills the officer, man, licence card and licence value fields itself; only
    // the menu object is assigned here.
    controller.ArrestMenu = arrestMenu(menus, controller, captions);
    controller.notice = buildCaptionBanner(menus, "PullOverNotice", scripts);
    ui::ButtonParts pullOver =
        ui::button(panel, "KenaraCekButton", english(PoliceText::PullOver), {430, -600}, {560, 140}, kPullOverColor);
    ui::pin(pullOver.object, ui::Pin::Top);
    captions.track(PoliceText::PullOver, pullOver.caption);
    ui::onClick(pullOver.object, controller, "KenaraCek");
    pullOver.object.add<platform::KeyShortcut>(core::controls::kPullOver);
    pullOver.object.setActive(false);
    controller.KenaraCekk = pullOver.object;

    for (int n = 1; n <= core::names::kPoliceCarCount; ++n) {
        SceneObject* sensor = vehicle::findOnPoliceCar(scene, n, core::names::kSensorName);
        // A car number with no sensor in this scene is passed over, and the numbering of the
        // others is unaffected.
        if (!sensor) continue;
        auto& range = sensor->add<police::Tutuklanma>();
        range.KenaraCek = pullOver.object;
        // The first car's parts are what the scene gives; the start binds "whichCar"'s own.
        if (n == 1) {
            controller.script = range;
            // The rigid body is read from the sensor's direct parent, so the sensor must stay an
            // immediate child of the object carrying the body. If car 1 has no sensor, neither of
            // these two fields is set here.
            controller.Car = sensor->parent()->get<platform::RigidBody>();
        }
    }
}

}  // namespace scenes
