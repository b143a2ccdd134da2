/*
 * Loads a small world under a chosen StartGO and checks what the manager component makes of it:
 * which areas and panels are on, how far the camera sees, and where the car stands. The mode is
 * read from the prefs as the scene starts, so each case writes it first and then loads afresh. The
 * later tests call the button operations on the loaded world and follow their effect into the
 * prefs, the engine's time and volume, and the next scene.
 */
#include <gtest/gtest.h>

#include "core/Genel.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

// The order matters twice: it matches the columns of the expected `areas` in the mode test, and an
// area's index decides whether it starts on or off.
constexpr const char* kAreas[] = {"ParkingMap",   "StuntMap", "ParkLevel", "CheckpointLevel",
                                  "RaceTrackMap", "GenelMap", "BotCars"};

class GenelTest : public testsupport::EngineFixture {
protected:
    // Both pointers belong to the world loaded last, and every loadWorld replaces them.
    platform::Scene* scene = nullptr;
    core::Genel* genel = nullptr;

    // Pausing and muting change the engine, not the scene, so unloading the world would not undo
    // them.
    void TearDown() override {
        engine.time().setTimeScale(1);
        engine.setListenerVolume(1);
    }

    // Every area starts half on, half off, so each switch the mode makes shows.
    void loadWorld(int startGO, bool withSpawnPoint = false) {
        // Has to come before the load, because the manager acts on the stored mode when the scene
        // starts.
        engine.prefs().writeInt("StartGO", startGO);
        // A scene is registered once per name, as a test may load the world several times.
        if (!engine.scenes().has("Garage")) engine.scenes().add("Garage", [](platform::Scene& s) { s.create("Menu"); });
        // The builder keeps the withSpawnPoint it was registered with, so each variant needs a
        // name of its own. Under a shared name, the parking case would get the world built earlier
        // without a spawn point.
        const std::string name = withSpawnPoint ? "WorldWithSpawnPoint" : "World";
        if (!engine.scenes().has(name))
            engine.scenes().add(name, [withSpawnPoint](platform::Scene& s) {
                auto& g = s.create("Manager").add<core::Genel>();
                auto& cars = s.create("Cars").addChild("test");
                auto& car = cars.addChild("PoliceCar1");
                // An origin no spawn point shares, so a car that was not moved can be told from
                // one that was placed.
                car.transform().setPosition({1, 0, 2});
                g.CarG = car;
                g.RaceTrackSpawn = cars.addChild("RaceTrackSpawn");
                // The parents are never moved, so these local positions are also the world
                // positions the placement test expects.
                g.RaceTrackSpawn->transform().setLocalPosition({600, 0.5f, -70});
                g.StuntSpawn = cars.addChild("StuntSpawn");
                g.StuntSpawn->transform().setLocalPosition({-600, 0.5f, 140});
                int i = 0;
                for (const char* area : kAreas) {
                    auto& o = s.create(area);
                    // Even indexes start on: ParkingMap, ParkLevel, RaceTrackMap and BotCars. The
                    // other three start off.
                    o.setActive(i++ % 2 == 0);
                }
                g.ParkingMap = s.findAny("ParkingMap");
                g.StuntMap = s.findAny("StuntMap");
                g.ParkLevel = s.findAny("ParkLevel");
                g.CheckpointLevel = s.findAny("CheckpointLevel");
                g.RaceTrackMap = s.findAny("RaceTrackMap");
                g.GenelMap = s.findAny("GenelMap");
                g.BotCars = s.findAny("BotCars");
                if (withSpawnPoint) {
                    // The point sits two levels below ParkLevel and is assigned to no field, so
                    // the manager has to find it by itself.
                    auto& spawn = s.findAny("ParkLevel")->addChild("Level1").addChild("Spawn");
                    spawn.setTag("SpawnPoint");
                    spawn.transform().setPosition({5, 0.5f, 605});
                    // A turn of its own, so the placement test can see that the car takes the
                    // point's heading as well as its position.
                    spawn.transform().setEulerAngles({0, 90, 0});
                }
                auto& character = s.create("Character");
                g.CharacterG = character;
                g.CharacterCamera = s.create("CharacterCamera");
                auto& camera = s.create("CarCamera");
                // Starts off while the character and its camera start on, the reverse of what a
                // mode must leave behind.
                camera.setActive(false);
                g.CarCamera = camera;
                g.AnaCamera = &camera.addChild("Main").add<platform::Camera>();
                // Neither of the distances the modes set, so 1000 still there afterwards means no
                // mode touched the camera.
                g.AnaCamera->setFarClip(1000);
                g.KarakterCanvas = s.create("KarakterCanvas");
                g.Dashboard = s.create("Dashboard");
                g.ControllerButtons = s.create("ControllerButtons");
                g.ButonlarCanvas = s.create("ButonlarCanvas");
                for (const char* panel : {"Dashboard", "ControllerButtons", "ButonlarCanvas"})
                    s.findAny(panel)->setActive(false);
                g.menus.pauseEkran = s.create("Pause");
                g.menus.Loading = s.create("Loading");
                g.menus.pauseEkran->setActive(false);
                g.menus.Loading->setActive(false);
                g.sounds.butontext1 = &s.create("SoundLabel").add<platform::Text>();
                g.sounds.butontext2 = &s.create("MusicLabel").add<platform::Text>();
                g.sounds.muzikSes = &s.create("Music").add<platform::SoundSource>();
                // Not full volume, so switching the music back on must restore this value and not
                // simply set 1.
                g.sounds.muzikSes->setVolume(0.3f);
            });
        engine.scenes().loadNow(name);
        scene = engine.scenes().running();
        genel = scene->findAny("Manager")->get<core::Genel>();
        // Lets the manager's start-up run before a test reads the switches.
        frames(1);
    }
    // Reads the object's own switch, whatever its parents are set to.
    bool on(const char* path) { return scene->findAny(path)->activeSelf(); }
};

TEST_F(GenelTest, EachModeSwitchesItsAreasAndViewDistance) {
    struct Case {
        int startGO;
        bool areas[7];
        float farClip;
    };
    // clang-format off
    const Case cases[] = {
        {1, {false, false, false, false, false, true, true}, 100},
        {2, {false, false, false, false, true, false, false}, 300},
        {3, {true, false, true, false, false, false, false}, 300},
        {4, {false, true, false, false, false, false, false}, 300},
        {5, {false, false, false, true, false, true, true}, 100},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startGO);
        loadWorld(c.startGO);
        for (std::size_t i = 0; i < std::size(kAreas); ++i) EXPECT_EQ(on(kAreas[i]), c.areas[i]) << kAreas[i];
        EXPECT_FLOAT_EQ(genel->AnaCamera->farClip(), c.farClip);
        EXPECT_TRUE(on("CarCamera"));
        EXPECT_FALSE(on("Character"));
        EXPECT_FALSE(on("CharacterCamera"));
        EXPECT_FALSE(on("KarakterCanvas"));
        for (const char* panel : {"Dashboard", "ControllerButtons", "ButonlarCanvas"}) EXPECT_TRUE(on(panel)) << panel;
    }
}

TEST_F(GenelTest, AStartGOOutsideTheModesBuildsNothing) {
    // The values just below and just above the modes 1 to 5, and a negative one.
    for (int startGO : {0, 6, -1}) {
        SCOPED_TRACE(startGO);
        loadWorld(startGO);
        int i = 0;
        // The same alternation the builder used, so this compares every area with its starting
        // state.
        for (const char* area : kAreas) EXPECT_EQ(on(area), i++ % 2 == 0) << area;
        EXPECT_FLOAT_EQ(genel->AnaCamera->farClip(), 1000);
        EXPECT_FALSE(on("CarCamera"));
        EXPECT_EQ(genel->CarG->transform().position(), glm::vec3(1, 0, 2));
    }
}

TEST_F(GenelTest, CarPlacementByMode) {
    // Modes 2 and 4 use the scene's own spawn objects, which are never turned, so the yaws of 270
    // and 180 come from the manager. Mode 3 takes both position and yaw from the tagged point.
    // Modes 1 and 5 leave the car at (1, 0, 2).
    struct Case {
        int startGO;
        bool spawnPoint;
        glm::vec3 position;
        float yaw;
    };
    // clang-format off
    const Case cases[] = {
        {1, false, {1, 0, 2}, 0},        {2, false, {600, 0.5f, -70}, 270}, {4, false, {-600, 0.5f, 140}, 180},
        {3, true, {5, 0.5f, 605}, 90},  {5, false, {1, 0, 2}, 0},            // no level: the car stays
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startGO);
        loadWorld(c.startGO, c.spawnPoint);
        const platform::Transform& t = genel->CarG->transform();
        // Compared with a tolerance, since positions and angles pass through floating-point
        // transforms.
        EXPECT_NEAR(glm::distance(t.position(), c.position), 0, 1e-3);
        EXPECT_NEAR(t.eulerAngles().y, c.yaw, 1e-2);
    }
}

TEST_F(GenelTest, SoundAndMusicTogglesAlternateLabelsVolumesAndKeys) {
    loadWorld(1);
    struct Step {
        const char* soundLabel;
        float listener;
        int sesler;
        const char* musicLabel;
        float music;
        int musics;
    };
    // The stored keys mean "off": the first press writes 1 and silences, the second writes 0 and
    // brings the volume back. With no key stored, both start as on.
    const Step steps[] = {{"Sounds: OFF", 0, 1, "Music: OFF", 0, 1}, {"Sounds: ON", 1, 0, "Music: ON", 0.3f, 0}};
    for (const Step& s : steps) {
        genel->Sound();
        genel->Music();
        EXPECT_EQ(genel->sounds.butontext1->text(), s.soundLabel);
        EXPECT_FLOAT_EQ(engine.listenerVolume(), s.listener);
        EXPECT_EQ(engine.prefs().readInt("Sesler"), s.sesler);
        EXPECT_EQ(genel->sounds.butontext2->text(), s.musicLabel);
        EXPECT_FLOAT_EQ(genel->sounds.muzikSes->volume(), s.music);
        EXPECT_EQ(engine.prefs().readInt("Musics"), s.musics);
    }
}

TEST_F(GenelTest, PauseThenGarageRunsTheGarageAtFullSpeedAndVolume) {
    loadWorld(1);
    genel->Pause();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
    EXPECT_FLOAT_EQ(engine.listenerVolume(), 0);
    EXPECT_TRUE(on("Pause"));
    // Set by hand to show that Garage() clears it, so leaving through the pause menu does not
    // reopen a level list.
    engine.prefs().writeInt("ParkingActive", 1);
    genel->Garage();
    EXPECT_TRUE(on("Loading"));
    EXPECT_EQ(engine.prefs().readInt("ParkingActive"), 0);
    // The load is counted in frames and must finish even though the game was paused when it was
    // asked for.
    frames(platform::SceneManager::kAsyncFrames + 1);
    EXPECT_EQ(engine.scenes().runningName(), "Garage");
    // Neither the stopped time nor the muted sound may follow the player into the next scene.
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_FLOAT_EQ(engine.listenerVolume(), 1);
}

// Continuing from a checkpoint level reopens the checkpoint list only, not the parking list too.
TEST_F(GenelTest, ContinueReopensOnlyItsOwnLevelList) {
    // Operations by name, as the buttons reach them.
    struct Case {
        const char* op;
        int parking;
        int checkpoint;
    };
    const Case cases[] = {{"Continue", 1, 0}, {"ContinueCheckpoint", 0, 1}};
    for (const Case& c : cases) {
        // The Garage scene here is a stub that does not clear the flags, so the 1 that Continue
        // leaves in ParkingActive would otherwise fail the second case. It has to come before
        // loadWorld, which writes StartGO.
        engine.prefs().clear();
        loadWorld(5);
        platform::Reflection::of(*genel).findOperation(c.op)->call();
        EXPECT_EQ(engine.prefs().readInt("ParkingActive"), c.parking);
        EXPECT_EQ(engine.prefs().readInt("CheckpointActive"), c.checkpoint);
        EXPECT_TRUE(on("Loading"));
        frames(platform::SceneManager::kAsyncFrames + 1);
        EXPECT_EQ(engine.scenes().runningName(), "Garage");
    }
}

}  // namespace
