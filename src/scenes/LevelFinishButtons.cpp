/*
 * Adds three buttons to a finish menu that already exists and hands them, with its own Continue
 * button, to a FinishButtons script. One table row gives each button its caption, place, click
 * target and colour. The second Continue and Next share one position, so they must not be shown
 * together.
 */
#include "scenes/LevelFinishButtons.h"

#include "core/Genel.h"
#include "frontend/LanguageFinish.h"
#include "levels/CheckpointGenel.h"
#include "levels/FinishButtons.h"
#include "platform/scene/SceneObject.h"
#include "scenes/UiParts.h"
#include "scenes/WorldMenus.h"

namespace scenes {

void buildLevelFinishButtons(platform::SceneObject& finishMenu, core::Genel& genel, levels::CheckpointGenel& series,
                             frontend::LanguageFinish& language) {
    // Both lookups are dereferenced unchecked, so the menu's Box and ContinueButton must be built
    // before this call.
    platform::SceneObject& box = *finishMenu.child("Box");
    platform::SceneObject& continueButton = *box.child("ContinueButton");
    // WATCH REPLAY stands beside Retry.
    const glm::vec2 first{0, 20}, second{-kWatchReplayOnFinishAt.x, kWatchReplayOnFinishAt.y}, size{560, 130};
    auto& buttons = finishMenu.add<levels::FinishButtons>();
    buttons.Continue = continueButton;
    struct Extra {
        const char* name;
        frontend::FinishText text;
        glm::vec2 at;
        platform::Script& script;
        const char* operation;
        glm::vec4 color;
    };
    // clang-format off
    const Extra extras[] = {
        {"ContinueCheckpointButton", frontend::FinishText::ContinueCheckpoint, first, genel, "ContinueCheckpoint",
         ui::kAccentColor},
        {"NextButton", frontend::FinishText::Next, first, series, "NextLevel", ui::kAccentColor},
        {"RetryButton", frontend::FinishText::Retry, second, genel, "Retry", ui::kButtonColor},
    };
    // clang-format on
    platform::Ref<platform::SceneObject>* slots[] = {&buttons.ContinueCheckpoint, &buttons.Next, &buttons.Retry};
    // Row i fills slots[i], so both arrays must keep one order: ContinueCheckpoint, Next, Retry. A
    // swap would still compile.
    for (std::size_t i = 0; i < std::size(extras); ++i) {
        const Extra& e = extras[i];
        ui::ButtonParts b =
            ui::button(box, e.name, frontend::kFinishTexts[frontend::slot(e.text)].english, e.at, size, e.color);
        ui::onClick(b.object, e.script, e.operation);
        // The same slot picked the English caption above, so a translation lands on the matching
        // button.
        language.texts[frontend::slot(e.text)] = b.caption;
        *slots[i] = b.object;
    }
}

}  // namespace scenes
