/*
 * Plays the slide clips so that one panel at most is chosen at a time: shown_ records it, and open
 * sends the old one out before bringing the new one in.
 */
#include "scenes/GarageSectionSlides.h"

#include "platform/anim/Animation.h"

namespace scenes {

void GarageSectionSlides::open(std::size_t section) {
    if (section == shown_) return;
    closeAll();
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
