/*
 * Moves the dialogue's box and a companion's box between their home positions, recorded by wake(),
 * and the places given for the pair. layOut() picks the first open companion, and place() applies
 * that choice, remembering it in placed_.
 */
#include "platform/ui/SideBySide.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SideBySide::wake() {
    if (RectTransform* box = dialogueBox.get()) dialogueHome_ = box->anchoredPosition;
    boxHomes_.clear();
    // A companion without a box still gets an entry, so that the indices match those of
    // `companions`.
    for (const Companion& c : companions) boxHomes_.push_back(c.box ? c.box->anchoredPosition : glm::vec2(0));
}

void SideBySide::layOut() {
    const Companion* open = nullptr;
    for (const Companion& c : companions)
        if (c.panel && c.panel->activeInHierarchy()) {
            open = &c;
            break;
        }
    place(open);
}

void SideBySide::place(const Companion* with) {
    // layOut() runs each frame, so the positions are written only when the choice changes.
    if (with == placed_) return;
    // placed_ points into `companions`, and its distance from data() is the index into boxHomes_;
    // adding or removing companions after wake() would break both.
    if (placed_ && placed_->box)
        placed_->box->anchoredPosition = boxHomes_[static_cast<std::size_t>(placed_ - companions.data())];
    if (RectTransform* box = dialogueBox.get()) box->anchoredPosition = with ? with->dialogueAt : dialogueHome_;
    if (with && with->box) with->box->anchoredPosition = with->boxAt;
    // The other panel dims the screen already: a second dimming would grey its buttons out.
    if (Image* backdrop = object().get<Image>()) backdrop->setEnabled(with == nullptr);
    placed_ = with;
}

}  // namespace platform
