/*
 * Keeps one text under kTutorialTextKeyName: start loads it and draws it on two 3D texts, and
 * SaveThis stores what the input field holds and redraws both. tutorialText only receives the
 * result; neither method reads it.
 */
#include "garage/SaveField.h"

#include "core/PrefsKeys.h"
#include "garage/SavedCarText.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Text3D.h"
#include "platform/ui/InputField.h"

namespace garage {

void SaveField::reflect(platform::Reflection& r) {
    r.field("inputText", inputText);
    r.field("tutorialText", tutorialText);
    r.field("protext", protext);
    r.field("protext2", protext2);
    r.operation("SaveThis", this, &SaveField::SaveThis);
}

void SaveField::start() {
    tutorialText = showSavedCarText(engine(), core::keys::kTutorialTextKeyName, inputText, {protext, protext2});
}

void SaveField::SaveThis() {
    tutorialText = saveTypedCarText(engine(), core::keys::kTutorialTextKeyName, inputText, {protext, protext2});
}

}  // namespace garage
