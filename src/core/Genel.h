#pragma once
#include "core/SoundToggles.h"
#include "core/WorldMenuActions.h"
#include "core/WorldModes.h"
#include "platform/anim/Animation.h"
#include "platform/carkit/CarWheel.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace core {

// The world scene manager: builds the mode "StartGO" names when the scene starts (areas,
// traffic, views, panels, car placement, view distance, camber) and does the get-out placement.
// Its menu operations (pause, crash, finish and rating) are those of `menus`, its sound and music
// toggles those of `sounds`; it reflects their fields under its own name.
class Genel final : public platform::Script {
public:
    std::string_view className() const override { return "Genel"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::SceneObject> CarG;
    platform::Ref<platform::SceneObject> CarCamera;
    platform::Ref<platform::SceneObject> CharacterG;
    platform::Ref<platform::SceneObject> CharacterCamera;
    platform::Ref<platform::SceneObject> GenelMap;
    platform::Ref<platform::SceneObject> RaceTrackMap;
    platform::Ref<platform::SceneObject> RaceTrackSpawn;
    platform::Ref<platform::SceneObject> StuntMap;
    platform::Ref<platform::SceneObject> StuntSpawn;
    platform::Ref<platform::SceneObject> ParkingMap;
    platform::Ref<platform::SceneObject> ParkLevel;
    platform::Ref<platform::SceneObject> CheckpointLevel;
    platform::Ref<platform::SceneObject> BotCars;
    platform::Ref<platform::SceneObject> KarakterCanvas;
    platform::Ref<platform::SceneObject> Dashboard;
    platform::Ref<platform::SceneObject> ControllerButtons;
    platform::Ref<platform::SceneObject> ButonlarCanvas;
    platform::Ref<platform::Camera> AnaCamera;
    platform::Ref<platform::SceneObject> spawnpoint;      // found by tag in modes 3 and 5
    platform::Ref<platform::carkit::CarWheel> NewScript;  // front wheels: "CamberNew"
    platform::Ref<platform::carkit::CarWheel> NewScript2;
    platform::Ref<platform::carkit::CarWheel> NewScript3;  // rear wheels: "CamberNew2"
    platform::Ref<platform::carkit::CarWheel> NewScript4;
    platform::Ref<platform::Animation> siyahEkran;
    platform::Ref<platform::SceneObject> karakter;  // the walking character
    platform::Ref<platform::SceneObject> yer;       // where the character steps out beside the car
    WorldMenuActions menus;
    SoundToggles sounds;

    void Pause();
    void Devam();
    void Retry();
    void Garage();
    void Continue();
    void ContinueCheckpoint();
    void Sound();
    void Music();
    void RateGame();
    void RateDevam();
    void Reklam();
    void ArabadanIn();
    void SiyahEkranOynat();

protected:
    // Fixes the resolution and the frame rate before any start of the scene.
    void wake() override;
    void start() override;

private:
    void applyCamber();
    void placeCar(const WorldMode& mode);
};

}  // namespace core
