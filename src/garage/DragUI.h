#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/Script.h"

namespace platform {
class RectTransform;
struct PointerEvent;
}  // namespace platform

namespace garage {

// Lets the player drag a UI panel with a finger, kept inside an area. Positions are in the area's
// own space (canvas units from the area's pivot), so the panel follows the finger at any screen
// size.
class DragUI final : public platform::Script {
public:
    std::string_view className() const override { return "DragUI"; }
    void reflect(platform::Reflection& r) override;

    platform::Ref<platform::RectTransform> dragObject;  // when not set: this element
    platform::Ref<platform::RectTransform> dragArea;    // when not set: the topmost rectangle above
    glm::vec2 originalLocalPointerPosition{0, 0};
    glm::vec3 originalPanelLocalPosition{0, 0, 0};

    // The pointer handlers; the element's own drag events reach them.
    void OnBeginDrag(const platform::PointerEvent& event);
    void OnDrag(const platform::PointerEvent& event);

protected:
    void wake() override;

private:
    platform::RectTransform* panel() const;
    platform::RectTransform* area() const;
    // The panel's pivot in the area's space, and the reverse move.
    glm::vec2 panelInArea() const;
    void placePanel(glm::vec2 inArea);
    void clamp();
};

}  // namespace garage
