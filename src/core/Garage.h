#pragma once
#include "core/SceneLinks.h"
#include "platform/anim/Animation.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace core {

// The main menu of the garage scene: pays the first-start coins, shows the balance, reopens the
// level list the world asked for, and launches a mode by writing "StartGO" and loading the world.
class Garage final : public platform::Script {
public:
    std::string_view className() const override { return "Garage"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> loading;           // overlay shown just before a load
    platform::Ref<platform::SoundSource> click;             // every button but APlay
    int coinScore = 0;                                      // the balance last read
    platform::Ref<platform::Text> coinText;                 // shows coinScore as "#,##0"
    int selectCar = 0;                                      // browse position; nothing reads it
    platform::Ref<platform::Animation> garageAnim;          // menu to garage
    platform::Ref<platform::Animation> menuAnim;            // garage to menu
    platform::Ref<platform::SceneObject> ParkingLevels;     // parking level list panel
    platform::Ref<platform::SceneObject> CheckpointLevels;  // checkpoint level list panel
    platform::Ref<platform::SceneObject> TurkceBildiri;     // the Turkish notice panel

    void StartFreeDrive();   // "StartGO" 1, load the world
    void StartRaceTrack();   // 2
    void StartParking();     // 3; the parking list follows, no load
    void StartStunt();       // 4
    void StartCheckpoint();  // 5; the checkpoint list follows, no load
    void BaslatOyunu();      // load the world with the mode stored last
    void APlay();            // the Turkish notice toggle; no click
    void GarageON();
    void MenuBack();
    void Next();
    void Back();
    void ExitGame();
    void MoreGames();
    void RateGame();
    void ReklamAds();
    void Instagram();

protected:
    void start() override;

private:
    SceneLinks links_;
    void refresh();  // the scene-start routine, also run by Next and Back
    void launch(int startGO);
    void loadWorld();
    void playClick();
};

}  // namespace core
