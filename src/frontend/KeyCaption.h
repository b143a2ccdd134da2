#pragma once
#include "platform/input/KeyShortcut.h"
#include "platform/scene/Script.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace frontend {

// Shows on a button the key that works it: the first key bound now to the action of the button's
// key shortcut, named as the controls panel names it, read every frame so a rebinding shows at
// once; the text and its key cap widen to hold a long name. While the action has no key the
// caption is empty and its key cap hidden.
class KeyCaption final : public platform::Script {
public:
    std::string_view className() const override { return "KeyCaption"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::KeyShortcut> shortcut;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> cap;  // the key cap behind the text; may be empty

protected:
    void activated() override { frame(); }  // shown filled in, not a frame later
    void frame() override;

private:
    int shownCode_ = -1;  // the scancode the caption shows; -1 before the first
};

}  // namespace frontend
