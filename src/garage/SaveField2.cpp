/*
 * Does for a single 3D text what SaveField does for two, using the key constant
 * kTutorialTextKeyName2. SaveThis asks for no coins, and both start and SaveThis replace
 * tutorialText with the text they handled.
 */
#include "garage/SaveField2.h"

#include "core/PrefsKeys.h"
#include "garage/SavedCarText.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Text3D.h"
#include "platform/ui/InputField.h"

namespace garage {

void SaveField2::reflect(platform::Reflection& r) {
    r.field("inputText", inputText);
    r.field("tutorialText", tutorialText);
    r.field("protext", protext);
    r.operation("SaveThis", this, &SaveField2::SaveThis);
}

void SaveField2::start() {
    tutorialText = showSavedCarText(engine(), core::keys::kTutorialTextKeyName2, inputText, {protext});
}

void SaveField2::SaveThis() {
    tutorialText = saveTypedCarText(engine(), core::keys::kTutorialTextKeyName2, inputText, {protext});
}

}  // namespace garage
