#include "frontend/KeyCaption.h"

#include <algorithm>
#include <string>

#include "core/KeyTables.h"
#include "platform/reflect/Reflection.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace frontend {
namespace {

// The cap's width, in font sizes: room for the name's letters and a margin, and never narrower
// than a one-letter cap.
constexpr float kLeastWidth = 1.9f;
constexpr float kWidthPerLetter = 0.62f;
constexpr float kPadding = 0.7f;

}  // namespace

void KeyCaption::reflect(platform::Reflection& r) {
    r.field("shortcut", shortcut);
    r.field("text", text);
    r.field("cap", cap);
}

void KeyCaption::frame() {
    if (!shortcut || !text) return;
    const platform::PrefsStore& prefs = this->prefs();
    int code = platform::scancode::kNone;
    for (int slot = 0; slot < platform::KeyBinding::kSlots && code == platform::scancode::kNone; ++slot)
        code = shortcut->binding.key(prefs, slot);
    if (code == shownCode_) return;
    shownCode_ = code;
    std::string caption = code == platform::scancode::kNone ? "" : core::controls::keyCaption(code);
    if (cap) cap->setEnabled(!caption.empty());
    // The cap grows round its centre to hold a long name ("Left Shift") on one line.
    const float width =
        text->fontSize * std::max(kLeastWidth, kWidthPerLetter * static_cast<float>(caption.size()) + kPadding);
    const auto widen = [width](const platform::Component* part) {
        if (auto* rect = part ? part->object().get<platform::RectTransform>() : nullptr) rect->sizeDelta.x = width;
    };
    widen(text.get());
    widen(cap.get());
    text->setText(std::move(caption));
}

}  // namespace frontend
