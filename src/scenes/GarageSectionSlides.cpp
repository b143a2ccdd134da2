#include "scenes/GarageSectionSlides.h"

#include "platform/anim/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace scenes {

void GarageSectionSlides::open(std::size_t section) {
    if (section == shown_) return;
    closeAll();
    // It opens at its top, as a panel that scrolls does each time it is shown.
    if (platform::Animation* a = panels[section].get())
        if (auto* view = a->object().get<platform::ScrollView>()) view->showTopLeft();
    slide(section, kSlideIn);
    shown_ = section;
}

void GarageSectionSlides::closeAll() {
    if (shown_ == kNone) return;
    slide(shown_, kSlideOut);
    shown_ = kNone;
}

void GarageSectionSlides::slide(std::size_t section, const char* clip) const {
    // An empty handle is skipped, but open still records the section as shown.
    if (platform::Animation* a = panels[section].get()) a->play(clip);
}

}  // namespace scenes
