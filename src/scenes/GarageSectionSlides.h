#pragma once
#include <array>
#include <cstddef>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "scenes/GarageShopContext.h"

namespace platform {
class Animation;
}

namespace scenes {

// Slides the garage menu's section panels in and out of view. The panels stay active from the
// scene's start, so their scripts are awake before the player opens anything; a panel out of
// view rests off the screen, where no pointer reaches it. Each panel's Animation carries the
// clips kSlideIn and kSlideOut.
class GarageSectionSlides final : public platform::Component {
public:
    static constexpr const char* kSlideIn = "SlideIn";
    static constexpr const char* kSlideOut = "SlideOut";

    std::array<platform::Ref<platform::Animation>, kGarageSectionCount> panels;  // in GarageSection order

    // Slides the section's panel in and the one in view out; the panel already in view stays.
    void open(std::size_t section);
    // Slides the panel in view out.
    void closeAll();

private:
    static constexpr std::size_t kNone = kGarageSectionCount;
    void slide(std::size_t section, const char* clip) const;

    std::size_t shown_ = kNone;
};

}  // namespace scenes
