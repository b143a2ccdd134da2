/*
 * Both buttons only move the index `sayi` by one and hand over to refresh(), which clamps it,
 * redraws and saves. start() ends in the same refresh(), so even opening the browser writes the
 * shown index back.
 */
#include "vehicle/CharacterSelect.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "garage/NumberedFields.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {

void CharacterSelect::reflect(platform::Reflection& r) {
    r.operation("GoRight", this, &CharacterSelect::GoRight);
    r.operation("GoLeft", this, &CharacterSelect::GoLeft);
    r.field("sayi", sayi);
    garage::reflectNumbered(r, "karakter", karakter);
    garage::reflectNumbered(r, "gosterge", gosterge);
}

void CharacterSelect::start() {
    const int stored = prefs().readInt(core::keys::kCharacterSelect);
    if (stored >= 0 && stored < kCount) sayi = stored;
    refresh();
}

void CharacterSelect::GoRight() {
    ++sayi;
    refresh();
}

void CharacterSelect::GoLeft() {
    --sayi;
    refresh();
}

void CharacterSelect::refresh() {
    // Must come before the array accesses below: GoRight at 3 gives 4, which becomes 3 again, and
    // GoLeft at 0 gives -1, which becomes 0.
    sayi = std::clamp(sayi, 0, kCount - 1);
    for (const auto& dot : gosterge)
        if (dot) dot->setColor(kDotGrey);
    for (int i = 0; i < kCount; ++i)
        if (karakter[i]) karakter[i]->setActive(i == sayi);
    prefs().writeInt(core::keys::kCharacterSelect, sayi);
    if (gosterge[sayi]) gosterge[sayi]->setColor(kDotYellow);
}

}  // namespace vehicle
