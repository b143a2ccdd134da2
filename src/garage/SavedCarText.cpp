/*
 * Moves a car text between the prefs store, an input field and a list of 3D texts. Both functions
 * draw what the store returns, so the car shows the text a later scene start would load.
 */
#include "garage/SavedCarText.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Text3D.h"
#include "platform/ui/InputField.h"

namespace garage {
namespace {

void showOnCar(const std::string& text, CarTexts texts) {
    for (const auto& t : texts)
        if (t) t->setText(text);
}

}  // namespace

std::string showSavedCarText(platform::Engine& engine, std::string_view key,
                             const platform::Ref<platform::InputField>& field, CarTexts texts) {
    const bool inGarage = engine.scenes().runningName() == core::names::kGarageScene;
    std::string saved = engine.prefs().readText(key);
    showOnCar(saved, texts);
    // Outside the garage the field is left alone even if it is set.
    if (inGarage && field) field->setText(saved);
    return saved;
}

std::string saveTypedCarText(platform::Engine& engine, std::string_view key,
                             const platform::Ref<platform::InputField>& field, CarTexts texts) {
    std::string typed = field ? field->text() : std::string();
    // Must come before the readText below, which would otherwise draw the previous text.
    engine.prefs().writeText(key, typed);
    showOnCar(engine.prefs().readText(key), texts);
    return typed;
}

}  // namespace garage
