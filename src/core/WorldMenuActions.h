#pragma once
#include <string_view>

#include "core/SceneLinks.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Engine;
}

namespace core {

// What the world's pause, crash, finish and rating menus do (Genel's operations of those names):
// pausing and resuming, the ways out of the world, each first setting the time scale and the
// listener volume back to 1 behind the loading overlay, and the rating and promotion links.
class WorldMenuActions {
public:
    platform::Ref<platform::SceneObject> pauseEkran;  // the pause menu
    platform::Ref<platform::SceneObject> Loading;     // the loading overlay
    platform::Ref<platform::SoundSource> click;
    platform::Ref<platform::RigidBody> car;  // frozen by the rating prompt, freed here

    void pause(platform::Engine& engine);
    void resume(platform::Engine& engine);
    void retry(platform::Engine& engine);
    void toGarage(platform::Engine& engine);
    void continueParking(platform::Engine& engine);
    void continueCheckpoint(platform::Engine& engine);
    void rate(platform::Engine& engine);
    void closeRating();
    void promote(platform::Engine& engine);

private:
    void leaveFor(platform::Engine& engine, std::string_view scene);

    SceneLinks links_;
};

}  // namespace core
