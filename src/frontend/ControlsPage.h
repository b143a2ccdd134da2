#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/input/KeyBinding.h"
#include "platform/input/KeyCapture.h"
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace core::controls {
struct Action;
struct Context;
}  // namespace core::controls

namespace frontend {

// The KEYS panel: one page per context of the key bindings, each action a row with its two
// keys and the pad's control for it. Pressing a key button (KeyN for row N's first key,
// SecondKeyN for its second) waits for the next key pressed, which takes that place unless another
// action of the context has it: then the panel says which one and nothing changes. Esc (or the
// pad's B) while waiting gives up. An action with a pad button has a button for it too (PadN),
// which waits for the next pad button pressed in the same way; there the pad's Back gives up, as
// Esc does, since B may be the button wanted, and keys other than Esc and Delete are let pass.
// Delete leaves the place empty. Reset puts every binding back. Texts follow "dilSec" every
// frame; closing the panel ends a wait.
class ControlsPage final : public platform::Script {
public:
    std::string_view className() const override { return "ControlsPage"; }
    void reflect(platform::Reflection& r) override;

    struct Row {
        platform::Ref<platform::SceneObject> row;  // hidden where the page has fewer actions
        platform::Ref<platform::Text> action;
        std::array<platform::Ref<platform::Text>, platform::KeyBinding::kSlots> keys;
        platform::Ref<platform::Text> pad;               // the fixed control (a stick, a trigger)
        platform::Ref<platform::SceneObject> padButton;  // for a pad button the player may choose
        platform::Ref<platform::Text> padButtonCaption;
    };
    std::vector<Row> rows;
    std::vector<platform::Ref<platform::Image>> tabs;  // one per context, in the table's order
    std::vector<platform::Ref<platform::Text>> tabCaptions;
    platform::Ref<platform::Text> message;
    glm::vec4 tabColor{0, 0, 1, 1};
    glm::vec4 chosenTabColor{1, 0.6f, 0, 1};
    int page = 0;  // the context shown, 0..4

    void Reset();

protected:
    void activated() override { frame(); }  // shown filled in, not a frame later
    void frame() override;
    void deactivated() override;

private:
    void show(int context);
    void choose(int row, int slot);
    bool take(const platform::KeyCapture::Press& press);
    void takeKey(const core::controls::Context& context, const core::controls::Action& action, int code);
    void takePad(const core::controls::Context& context, const core::controls::Action& action, std::string_view button);
    void say(std::string english, std::string turkish);

    static constexpr int kPadSlot = platform::KeyBinding::kSlots;  // waitingSlot_ for the pad button
    int waitingRow_ = -1, waitingSlot_ = 0;
    std::string english_, turkish_;  // the message in both languages
};

}  // namespace frontend
