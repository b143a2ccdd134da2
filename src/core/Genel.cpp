/*
 * Turns the stored "StartGO" number into a concrete world when the scene starts, and passes button
 * operations on to `menus` and `sounds`. The display settings are requested in wake; start then
 * sets the wheels, looks up the mode and switches scene objects from its fields, placing the car
 * once the level containers are set. The object references used directly here may be empty: each
 * is tested first, so a scene that lacks one skips just that step.
 */
#include "core/Genel.h"

#include "core/PrefsKeys.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"

namespace core {

namespace {
void setActive(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// Members of `menus` and `sounds` are registered under plain names without a prefix, so a name
// must stay unique across all three objects. The strings are separate from the C++ names: renaming
// a member does not rename its field.
void Genel::reflect(platform::Reflection& r) {
    r.operation("Pause", this, &Genel::Pause);
    r.operation("Devam", this, &Genel::Devam);
    r.operation("Retry", this, &Genel::Retry);
    r.operation("Garage", this, &Genel::Garage);
    r.operation("Continue", this, &Genel::Continue);
    r.operation("ContinueCheckpoint", this, &Genel::ContinueCheckpoint);
    r.operation("Sound", this, &Genel::Sound);
    r.operation("Music", this, &Genel::Music);
    r.operation("RateGame", this, &Genel::RateGame);
    r.operation("RateDevam", this, &Genel::RateDevam);
    r.operation("Reklam", this, &Genel::Reklam);
    r.operation("ArabadanIn", this, &Genel::ArabadanIn);
    r.operation("SiyahEkranOynat", this, &Genel::SiyahEkranOynat);
    r.field("CarG", CarG);
    r.field("CarCamera", CarCamera);
    r.field("CharacterG", CharacterG);
    r.field("CharacterCamera", CharacterCamera);
    r.field("GenelMap", GenelMap);
    r.field("RaceTrackMap", RaceTrackMap);
    r.field("RaceTrackSpawn", RaceTrackSpawn);
    r.field("StuntMap", StuntMap);
    r.field("StuntSpawn", StuntSpawn);
    r.field("ParkingMap", ParkingMap);
    r.field("ParkLevel", ParkLevel);
    r.field("CheckpointLevel", CheckpointLevel);
    r.field("BotCars", BotCars);
    r.field("KarakterCanvas", KarakterCanvas);
    r.field("Dashboard", Dashboard);
    r.field("ControllerButtons", ControllerButtons);
    r.field("ButonlarCanvas", ButonlarCanvas);
    r.field("AnaCamera", AnaCamera);
    r.field("spawnpoint", spawnpoint);
    r.field("NewScript", NewScript);
    r.field("NewScript2", NewScript2);
    r.field("NewScript3", NewScript3);
    r.field("NewScript4", NewScript4);
    r.field("pauseEkran", menus.pauseEkran);
    r.field("Loading", menus.Loading);
    r.field("siyahEkran", siyahEkran);
    r.field("tick", sounds.tick);
    r.field("click", menus.click);
    r.field("muzikSes", sounds.muzikSes);
    r.field("butontext1", sounds.butontext1);
    r.field("butontext2", sounds.butontext2);
    r.field("ses", sounds.ses);
    r.field("musicc", sounds.musicc);
    r.field("car", menus.car);
    r.field("karakter", karakter);
    r.field("yer", yer);
}

void Genel::wake() {
    engine().system().requestResolution(2560, 1440, true);
    engine().system().setTargetFrameRate(60);
}

void Genel::start() {
    // Comes before the mode check, so the wheels get their camber even when the stored number
    // names no mode.
    applyCamber();
    const std::optional<WorldMode> mode = worldMode(prefs().readInt(keys::kStartGO));
    // Without a mode nothing below runs: objects keep the state the scene gave them and the car is
    // not moved.
    if (!mode) return;
    setActive(ParkingMap, mode->parkingMap);
    setActive(StuntMap, mode->stuntMap);
    setActive(ParkLevel, mode->parkLevel);
    setActive(CheckpointLevel, mode->checkpointLevel);
    // After the level containers are switched, so a spawn point inside one can be found.
    if (mode->placement == CarPlacement::TaggedSpawnPoint) spawnpoint = scene().findWithTag(names::kTagSpawnPoint);
    // Reads the `spawnpoint` found just above, so it must follow the lookup. The race track area
    // is switched later; its spawn is held by reference and needs no search.
    placeCar(*mode);
    // These are the same in every mode: play begins in the car, with the character, its camera and
    // its canvas off.
    setActive(CharacterG, false);
    setActive(CharacterCamera, false);
    setActive(CarCamera, true);
    setActive(RaceTrackMap, mode->raceTrackMap);
    setActive(GenelMap, mode->genelMap);
    setActive(BotCars, mode->botCars);
    setActive(KarakterCanvas, false);
    setActive(Dashboard, true);
    setActive(ControllerButtons, true);
    setActive(ButonlarCanvas, true);
    if (AnaCamera) AnaCamera->setFarClip(mode->farClip);
}

void Genel::applyCamber() {
    const float front = prefs().readFloat(keys::kCamberNew);
    const float rear = prefs().readFloat(keys::kCamberNew2);
    // The list holds addresses of the members, so `*w` is the reference itself, tested before
    // `(*w)->` reaches the wheel.
    for (auto* w : {&NewScript, &NewScript2})
        if (*w) (*w)->camber = front;
    for (auto* w : {&NewScript3, &NewScript4})
        if (*w) (*w)->camber = rear;
}

// Moves the car first and turns it last. At a tagged spawn point the rotation is replaced before
// the turn, so a marker heading of 90 with turnDegrees 90 ends at 180; at the other spawns the
// turn adds to the heading the car had in the scene.
void Genel::placeCar(const WorldMode& mode) {
    if (!CarG) return;
    platform::Transform& t = CarG->transform();
    // The turns add to the car's own heading rather than setting one.
    switch (mode.placement) {
        // Returns rather than breaks, so turnDegrees is not applied to a car that stays.
        case CarPlacement::Stay: return;
        case CarPlacement::RaceTrackSpawn:
            // Copies a local position, so the car lands on the marker only while the parents of
            // both share one frame.
            if (RaceTrackSpawn) t.setLocalPosition(RaceTrackSpawn->transform().localPosition());
            break;
        case CarPlacement::StuntSpawn:
            if (StuntSpawn) t.setLocalPosition(StuntSpawn->transform().localPosition());
            break;
        case CarPlacement::TaggedSpawnPoint:
            // No spawn point (a level that has none yet): the car stays where it stands.
            if (spawnpoint) {
                // World values, so it does not matter how deep in a level the spawn point sits.
                t.setPosition(spawnpoint->transform().position());
                t.setRotation(spawnpoint->transform().rotation());
            }
            break;
    }
    if (mode.turnDegrees != 0) t.rotate({0, mode.turnDegrees, 0}, platform::Space::Self);
}

// These forwards exist as methods of this class because reflect binds operations to Genel's own
// member functions.
void Genel::Pause() { menus.pause(engine()); }
void Genel::Devam() { menus.resume(engine()); }
void Genel::Retry() { menus.retry(engine()); }
void Genel::Garage() { menus.toGarage(engine()); }
void Genel::Continue() { menus.continueParking(engine()); }
void Genel::ContinueCheckpoint() { menus.continueCheckpoint(engine()); }
void Genel::RateGame() { menus.rate(engine()); }
void Genel::RateDevam() { menus.closeRating(); }
void Genel::Reklam() { menus.promote(engine()); }
void Genel::Sound() { sounds.toggleSound(engine()); }
void Genel::Music() { sounds.toggleMusic(engine()); }

// Changes the position only: the character keeps its rotation, and switching it or the cameras on
// is not done here.
void Genel::ArabadanIn() {
    if (karakter && yer) karakter->transform().setPosition(yer->transform().position());
}

void Genel::SiyahEkranOynat() {
    if (siyahEkran) siyahEkran->play();
}

}  // namespace core
