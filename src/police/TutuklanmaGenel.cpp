#include "police/TutuklanmaGenel.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "police/PullOverRecords.h"
#include "traffic/Waypoints.h"

namespace police {
namespace {

namespace names = core::names;

// The car vanishes on an arrest and drives off on a release: the player is told why.
constexpr frontend::TextPair kArrested{"Driver arrested: the car is towed away", "Sürücü tutuklandı, araç çekiliyor"};
constexpr frontend::TextPair kReleased{"Driver released with a warning", "Sürücü uyarıyla serbest bırakıldı"};

traffic::Waypoints* driverOf(const platform::Ref<platform::SceneObject>& car) {
    return car ? car->get<traffic::Waypoints>() : nullptr;
}

void driveOn(const platform::Ref<platform::SceneObject>& car) {
    if (traffic::Waypoints* driver = driverOf(car)) {
        driver->ArabaHareketEt();
        driver->TekeriHareketEt();
    }
}

void setText(const platform::Ref<platform::Text>& text, std::string_view value) {
    if (text) text->setText(std::string(value));
}

}  // namespace

void TutuklanmaGenel::reflect(platform::Reflection& r) {
    r.operation("KenaraCek", this, &TutuklanmaGenel::KenaraCek);
    r.operation("Arrest", this, &TutuklanmaGenel::Arrest);
    r.operation("SerbestBirak", this, &TutuklanmaGenel::SerbestBirak);
    r.field("ArrestMenu", ArrestMenu);
    r.field("Kelepce", Kelepce);
    r.field("click", click);
    r.field("Duduk", Duduk);
    r.field("script", script);
    r.field("Car2", Car2);
    r.field("Car", Car);
    r.field("obje2", obje2);
    r.field("KenaraCekk", KenaraCekk);
    r.field("lisansResim", lisansResim);
    r.field("officer", officer);
    r.field("man", man);
    r.field("sayi", sayi);
    r.field("Isim", Isim);
    r.field("Memleket", Memleket);
    r.field("Yas", Yas);
    r.field("Gecerlilik", Gecerlilik);
    r.field("notice", notice);
}

void TutuklanmaGenel::start() {
    const int whichCar = prefs().readInt(core::keys::kWhichCar);
    if (whichCar < 0 || whichCar >= names::kPoliceCarCount) return;
    const int n = names::policeCarNumber(whichCar);
    platform::SceneObject* car = scene().find(names::policeCarPath(n));
    platform::SceneObject* sensor = scene().find(names::policeCarPath(n) + "/" + std::string(names::kSensorName));
    Car2 = car;
    script = sensor ? sensor->get<Tutuklanma>() : nullptr;
    Car = car ? car->get<platform::RigidBody>() : nullptr;
}

void TutuklanmaGenel::KenaraCek() {
    if (!script || !Car || !script->botAraba) return;
    // A press that stops another car than the one held lets the held one drive on, or it
    // would stand at top speed 0 for the rest of the scene.
    if (obje2 && obje2 != script->botAraba) driveOn(obje2);
    obje2 = script->botAraba;
    if (traffic::Waypoints* driver = driverOf(obje2)) {
        driver->ArabayiDurdur();
        driver->TekeriDurdur();
    }
    if (Duduk) Duduk->play();
    if (ArrestMenu) ArrestMenu->setActive(true);
    Car->setKinematic(true);
    sayi = engine().random().range(1, kPullOverRecordCount + 1);
    showRecord();
}

// With no language chosen the menu keeps whatever its texts held before.
void TutuklanmaGenel::showRecord() {
    const PullOverRecord* record = pullOverRecord(prefs().readInt(core::keys::kDilSec), sayi);
    if (!record) return;
    setText(officer, record->officer);
    setText(man, record->driver);
    if (!record->licence) {
        // The four licence texts keep the last licence shown; only the card goes.
        if (lisansResim) lisansResim->setActive(false);
        return;
    }
    if (lisansResim) lisansResim->setActive(true);
    setText(Isim, record->licence->name);
    setText(Memleket, record->licence->homeTown);
    setText(Yas, record->licence->age);
    setText(Gecerlilik, record->licence->validUntil);
}

void TutuklanmaGenel::closeMenu() {
    if (ArrestMenu) ArrestMenu->setActive(false);
    Car->setKinematic(false);
}

void TutuklanmaGenel::Arrest() {
    if (!script || !Car) return;
    if (Kelepce) Kelepce->play();
    closeMenu();
    if (KenaraCekk) KenaraCekk->setActive(false);
    if (!obje2) return;
    obje2->destroy();
    if (notice) notice->show(kArrested);
}

// The button stays: a released car still in the sensor can be pulled over again at once.
void TutuklanmaGenel::SerbestBirak() {
    if (!script || !Car) return;
    if (click) click->play();
    closeMenu();
    driveOn(obje2);
    if (obje2 && notice) notice->show(kReleased);
}

}  // namespace police
