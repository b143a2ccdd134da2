#pragma once
#include <utility>
#include <vector>

#include "frontend/LanguageTexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Text.h"

namespace levels {

// The way in and out of the mission list: the garage's MISSIONS button opens the mission menu,
// whose PLAY starts the mission scene and whose BACK returns to the garage. In the menu it
// names the mission that PLAY will start.
class MissionMenu final : public platform::Script {
public:
    std::string_view className() const override { return "MissionMenu"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::Text> nextMission;  // "Next: Mission 3", or that all are done
    platform::Ref<platform::SceneObject> loading;
    // The menu's captions with their English and Turkish texts, shown in the stored language.
    std::vector<std::pair<platform::Ref<platform::Text>, frontend::TextPair>> captions;

    void OpenMenu();
    void Play();
    void Back();

protected:
    void start() override;

private:
    void leaveFor(std::string_view scene);
};

}  // namespace levels
