#include "vehicle/WalkingCharacterAvatar.h"

#include "core/PrefsKeys.h"
#include "garage/NumberedFields.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Reflection.h"

namespace vehicle {

void WalkingCharacterAvatar::reflect(platform::Reflection& r) {
    garage::reflectNumbered(r, "karakter", karakter);
    r.field("characterAnim", characterAnim);
    garage::reflectNumbered(r, "Avatar", Avatar);
}

void WalkingCharacterAvatar::start() {
    const int n = prefs().readInt(core::keys::kCharacterSelect);
    if (n >= 0 && n < kCount) {
        if (characterAnim) characterAnim->avatar = Avatar[n];
        // The scene shows a default model; one body at a time, so the others go off.
        for (int i = 0; i < kCount; ++i)
            if (karakter[i]) karakter[i]->setActive(i == n);
    }
    object().setActive(false);
    object().setActive(true);
}

}  // namespace vehicle
