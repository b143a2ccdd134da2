/*
 * Keeps the leftover captions of a scene in the stored language. At start it walks the scene,
 * matches captions against the English side of kInterfaceTexts and remembers each hit with its
 * pair, then apply writes the strings. Later frames only compare the stored number with applied_
 * and write again when it differs.
 */
#include "frontend/LanguageArayuz.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "frontend/Language.h"
#include "frontend/LanguageOyun.h"
#include "frontend/LanguagePolis.h"
#include "frontend/LanguageTextApply.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace frontend {
namespace {

// The texts the scene's table scripts set; those stay theirs.
std::vector<const platform::Text*> tableTexts(const platform::Scene& scene) {
    std::vector<const platform::Text*> out;
    auto take = [&](const auto& refs) {
        for (const auto& r : refs)
            if (r) out.push_back(r.get());
    };
    scene.forEachObject([&](platform::SceneObject& o) {
        if (const auto* l = o.get<Language>()) take(l->texts);
        if (const auto* l = o.get<LanguageOyun>()) take(l->texts);
        if (const auto* l = o.get<LanguagePolis>()) take(l->texts);
    });
    return out;
}

}  // namespace

void LanguageArayuz::reflect(platform::Reflection& r) { reflectTexts(r, texts); }

void LanguageArayuz::start() {
    // These are skipped by identity, because the tables can disagree: "RATE US" is "PUAN VER" for
    // the garage but "BİZİ PUANLA" in kInterfaceTexts.
    const std::vector<const platform::Text*> taken = tableTexts(scene());
    scene().forEachObject([&](platform::SceneObject& o) {
        platform::Text* t = o.get<platform::Text>();
        if (!t || std::find(taken.begin(), taken.end(), t) != taken.end()) return;
        const auto* const pair = std::find_if(kInterfaceTexts.begin(), kInterfaceTexts.end(),
                                              [&](const TextPair& p) { return p.english == t->text(); });
        if (pair == kInterfaceTexts.end()) return;
        // The two lists grow together, since applyTexts joins them by index.
        texts.emplace_back(*t);
        pairs.push_back(*pair);
    });
    apply();
}

void LanguageArayuz::frame() {
    if (prefs().readInt(core::keys::kDilSec) != applied_) apply();
}

void LanguageArayuz::apply() {
    applied_ = prefs().readInt(core::keys::kDilSec);
    applyTexts(texts, pairs, applied_ == 1);
}

}  // namespace frontend
