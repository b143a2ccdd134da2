/*
 * Loads a saved car text at scene start and saves a newly typed one, passing the input field, the
 * prefs key and the 3D texts to shared helpers. The two subclasses differ here only in their key
 * and in whether a second text is drawn.
 */
#include "garage/CarTextField.h"

#include "core/PrefsKeys.h"
#include "garage/SavedCarText.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Text3D.h"
#include "platform/ui/InputField.h"

namespace garage {

void CarTextField::reflect(platform::Reflection& r) {
    r.field("inputText", inputText);
    r.field("tutorialText", tutorialText);
    r.field("protext", protext);
    // Fixed at construction, so the field is declared for the plate only.
    if (twoTexts_) r.field("protext2", protext2);
    r.operation("SaveThis", this, &CarTextField::SaveThis);
}

void CarTextField::start() {
    tutorialText = twoTexts_ ? showSavedCarText(engine(), key_, inputText, {protext, protext2})
                             : showSavedCarText(engine(), key_, inputText, {protext});
}

void CarTextField::SaveThis() {
    tutorialText = twoTexts_ ? saveTypedCarText(engine(), key_, inputText, {protext, protext2})
                             : saveTypedCarText(engine(), key_, inputText, {protext});
}

// The base keeps only a view of the key, so its characters must outlive this object.
PlateTextField::PlateTextField() : CarTextField(core::keys::kTutorialTextKeyName, true) {}

BackWindowTextField::BackWindowTextField() : CarTextField(core::keys::kTutorialTextKeyName2, false) {}

}  // namespace garage
