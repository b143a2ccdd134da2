#pragma once
#include "frontend/TimedCaption.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"
#include "police/Tutuklanma.h"

namespace police {

// The pull-over controller of the world scene: stops the traffic car in the active police car's
// sensor, opens the arrest menu with a randomly drawn exchange (and, mostly, a licence), and
// arrests the driver (the car is destroyed) or releases the car, saying which on the screen.
class TutuklanmaGenel final : public platform::Script {
public:
    std::string_view className() const override { return "TutuklanmaGenel"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> ArrestMenu;
    platform::Ref<platform::SoundSource> Kelepce;  // handcuffs, on arrest
    platform::Ref<platform::SoundSource> click;    // on release
    platform::Ref<platform::SoundSource> Duduk;    // whistle, on pull-over
    // The active car's sensor and body: bound at start for "whichCar" 0..3, else the scene's stay.
    platform::Ref<Tutuklanma> script;
    platform::Ref<platform::RigidBody> Car;
    platform::Ref<platform::SceneObject> obje2;        // the traffic car pulled over
    platform::Ref<platform::SceneObject> KenaraCekk;   // the pull-over button, hidden by an arrest
    platform::Ref<platform::SceneObject> lisansResim;  // the licence card
    platform::Ref<platform::Text> officer;
    platform::Ref<platform::Text> man;
    platform::Ref<platform::Text> Isim;
    platform::Ref<platform::Text> Memleket;
    platform::Ref<platform::Text> Yas;
    platform::Ref<platform::Text> Gecerlilik;
    int sayi = 0;                                  // the exchange drawn at the last pull-over, 1..10
    platform::Ref<frontend::TimedCaption> notice;  // says what an arrest or a release did; may be empty

    // Bound to the pull-over button. Does nothing without a sensor and body, or with no car in
    // range. Pressing it again while the menu is open stops the car in range again and draws anew.
    void KenaraCek();
    // Bound to the arrest menu's buttons. Without a stopped car they only close the menu and free
    // the police car.
    void Arrest();
    void SerbestBirak();

protected:
    void start() override;

private:
    void closeMenu();
    void showRecord();
    platform::Ref<platform::SceneObject> Car2;  // the active police car
};

}  // namespace police
