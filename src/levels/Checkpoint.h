#pragma once
#include "core/ArabaCrash.h"
#include "levels/RunClock.h"
#include "platform/audio/SoundSource.h"
#include "platform/carkit/CarController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// One checkpoint of a chain, on its visible gate `kendi`, whose trigger sits on or below it.
// Only the object tagged "Player" (the player car's solid body) takes it: an ordinary one hides
// itself and shows the next; the final one completes the run (counter, coins, reward text,
// finish menu, controls off, crash watcher off, completion flag; the run clock stops first, so the
// finish menu shows the time) and hides itself first, so it
// cannot be taken twice. The final one plays no sound.
class Checkpoint final : public platform::Script {
public:
    std::string_view className() const override { return "Checkpoint"; }
    void reflect(platform::Reflection& r) override;

    int sayi = 0;        // the checkpoint level 1..21 the final one completes; other values none
    bool final = false;  // the last checkpoint of its chain
    platform::Ref<platform::SceneObject> kendi;   // this checkpoint's gate
    platform::Ref<platform::SceneObject> kendi2;  // the next checkpoint's gate (ordinary ones)
    platform::Ref<platform::SoundSource> ses;     // ordinary checkpoints only
    int VerilecekCoin = 0;                        // paid by the final one
    platform::Ref<platform::Text> coinText;       // the finish menu's reward, a plain number
    platform::Ref<platform::SceneObject> FinishMenu;
    platform::Ref<platform::carkit::CarController> car;
    platform::Ref<core::ArabaCrash> crashScript;
    platform::Ref<RunClock> runClock;  // stopped by the final one; may be empty

protected:
    void triggerEnter(const platform::Contact& contact) override;

private:
    void finish();
};

}  // namespace levels
