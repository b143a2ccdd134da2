#include "frontend/KeyCaption.h"

#include <string>

#include "core/KeyTables.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"

namespace frontend {

void KeyCaption::reflect(platform::Reflection& r) {
    r.field("shortcut", shortcut);
    r.field("text", text);
    r.field("cap", cap);
}

void KeyCaption::frame() {
    if (!shortcut || !text) return;
    const platform::PrefsStore& prefs = platform::Engine::current().prefs();
    std::string caption;
    for (int slot = 0; slot < platform::KeyBinding::kSlots && caption.empty(); ++slot)
        if (const int code = shortcut->binding.key(prefs, slot); code != platform::scancode::kNone)
            caption = core::controls::keyCaption(code);
    if (cap) cap->setEnabled(!caption.empty());
    if (caption != text->text()) text->setText(std::move(caption));
}

}  // namespace frontend
