#pragma once
#include <array>

#include <glm/vec4.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"

namespace vehicle {

// The garage's character browser: shows one of the four walking characters, marks it among four
// dots and stores it under "CharacterSelect" at every change. It stops at both ends. It opens at
// the stored choice when that is a character (0..3), else at the scene's `sayi`, so a garage
// start, which wakes every section panel, keeps the player's choice.
class CharacterSelect final : public platform::Script {
public:
    std::string_view className() const override { return "CharacterSelect"; }
    void reflect(platform::Reflection& r) override;

    static constexpr int kCount = 4;
    static constexpr glm::vec4 kDotGrey{223 / 255.0f, 223 / 255.0f, 223 / 255.0f, 84 / 255.0f};
    static constexpr glm::vec4 kDotYellow{241 / 255.0f, 1, 0, 1};

    int sayi = 0;                                                       // the shown character, 0..3
    std::array<platform::Ref<platform::SceneObject>, kCount> karakter;  // karakter1 .. karakter4
    std::array<platform::Ref<platform::Image>, kCount> gosterge;        // gosterge1 .. gosterge4

    void GoRight();
    void GoLeft();

protected:
    void start() override;

private:
    void refresh();
};

}  // namespace vehicle
