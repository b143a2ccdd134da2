/*
 * Moves a car text between the store, the 3D texts and the input field. Loading and saving both
 * draw what the store returns for the key, so the car shows what is kept there.
 */
#include "garage/SavedCarText.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Text3D.h"
#include "platform/ui/InputField.h"

namespace garage {
namespace {

platform::PrefsStore& store() { return platform::Engine::current().prefs(); }

void showOnCar(const std::string& text, CarTexts texts) {
    // Texts the scene did not set are skipped, so one missing plate does not stop the other.
    for (const auto& t : texts)
        if (t) t->setText(text);
}

}  // namespace

std::string showSavedCarText(std::string_view key, const platform::Ref<platform::InputField>& field, CarTexts texts) {
    const bool inGarage = platform::Engine::current().scenes().runningName() == core::names::kGarageScene;
    std::string saved = store().readText(key);
    showOnCar(saved, texts);
    if (inGarage && field) field->setText(saved);
    return saved;
}

std::string saveTypedCarText(std::string_view key, const platform::Ref<platform::InputField>& field, CarTexts texts) {
    std::string typed = field ? field->text() : std::string();
    store().writeText(key, typed);
    showOnCar(store().readText(key), texts);
    return typed;
}

}  // namespace garage
