#pragma once
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Scene;
class SceneObject;
class ScrollView;

// Delivers pointer and key input to a scene's UI. Get it with scene.system<EventSystem>(); it
// lives and dies with its scene, so a press begun in one scene never ends in the next. Mouse and
// touch both arrive as pointer down / move / up in screen pixels (top left, y down), each finger
// under its own pointer id. The app delivers input before the frame runs; everything bound runs
// synchronously inside these calls, whatever the time scale.
//
// Hit-testing: the element that receives a pointer event is found from the topmost raycast
// target under the pointer (canvases by sort order, within a canvas the later in scene order is
// on top), leaving out what lies outside the viewport of a scroll view above it. Raycast targets
// are active objects with an enabled Image whose raycastTarget is set, Button, Slider or
// InputField, or Text whose raycastTarget is set; anything else is neither hit nor blocks. The
// event then goes to the nearest object at or above the target that handles pointers
// (EventBindings, Button, Slider or InputField), so a button's icon passes its hits to the button.
//
// Events: press begin on down; press end on up, to the element that was pressed wherever the
// pointer is then; click on up when the pointer is still over that element; drag begin once the
// pointer has moved more than kDragThreshold pixels from where it went down, followed by a drag
// for that move and every later one. Press end and click come in that order. A drag that begins
// over a ScrollView, on nothing that takes drags itself, scrolls the view instead: the element it
// began on gets its press end then and no click.
class EventSystem final : public SceneSystem {
public:
    static constexpr float kDragThreshold = 5;  // screen pixels
    static constexpr int kConsolePointer = -1;  // the pointer id of the console's presses
    static constexpr float kWheelNotch = 60;    // screen pixels a scroll view moves per wheel notch

    explicit EventSystem(Scene& scene) : scene_(scene) {}

    void pointerDown(int pointerId, glm::vec2 screen);
    void pointerMove(int pointerId, glm::vec2 screen);
    void pointerUp(int pointerId, glm::vec2 screen);
    // The mouse wheel turned over a screen point, in notches (x right, y up, as the wheel reports
    // them): the scroll view under it scrolls that way (up shows what lies above).
    void wheel(glm::vec2 screen, glm::vec2 notches);

    // Console and test conveniences, on kConsolePointer.
    void pressAt(glm::vec2 screen) { pointerDown(kConsolePointer, screen); }
    void releaseAt(glm::vec2 screen) { pointerUp(kConsolePointer, screen); }
    // A press and release at one point: a click on whatever is topmost there.
    void tapAt(glm::vec2 screen);
    // Down at from, moves in `steps` equal steps to to, up at to.
    void dragAlong(glm::vec2 from, glm::vec2 to, int steps = 4);

    // Typed text and editing keys, to the focused input field (nothing if none is focused).
    void textInput(std::string_view utf8);
    void editKey(InputField::Key key);
    // An input method's composition, to the focused input field (see InputField::compose).
    void compose(std::string_view utf8, int cursor);
    // The input field being edited, or nullptr.
    InputField* focusedField() const;
    // Starts editing a field, as a press on it does (the menu keys reach a field this way).
    void edit(InputField& field) { focus(&field); }
    // Ends the editing of the field being edited, if any, keeping what was typed.
    void endEditing() { focus(nullptr); }

    // What a hit-test finds of what a scroll view holds past its viewport: nothing, as for the
    // pointer, or what is there as though scrolled into view, as for the keys, which scroll to
    // what they reach.
    enum class Reach { Shown, Revealed };
    // The topmost raycast target at a screen point, or nullptr.
    SceneObject* hitTest(glm::vec2 screen, Reach reach = Reach::Shown) const;
    // The element a pointer event at that point would go to, or nullptr.
    SceneObject* receiverAt(glm::vec2 screen, Reach reach = Reach::Shown) const;
    // receiverAt for many points, in one pass over the UI (for a question about every element).
    std::vector<SceneObject*> receiversAt(const std::vector<glm::vec2>& screen, Reach reach = Reach::Shown) const;
    // The screen centre of an element's RectTransform; nothing if it has none.
    static std::optional<glm::vec2> screenCentre(const SceneObject& element);
    // The first active object in scene order whose click bindings carry the label
    // ("Garage.StartFreeDrive") and which, if it has a Button, is clickable; nullptr if none.
    SceneObject* findClickable(std::string_view label) const;

    // Runs the bindings of `event.element` for `event.type` as that event (a replay's recorded one).
    void deliverAgain(const PointerEvent& event);

    // The event being delivered while a binding runs, else nullptr.
    const PointerEvent* currentEvent() const { return current_; }
    // The last position any pointer reported (for scripts that follow the finger each frame).
    glm::vec2 lastPointerPosition() const { return lastPosition_; }

private:
    struct PointerState {
        glm::vec2 pressPosition{0, 0};
        glm::vec2 position{0, 0};
        Ref<SceneObject> pressed;  // the receiver of the press; may be empty
        Ref<ScrollView> scroller;  // the scroll view a drag of this press scrolls; may be empty
        bool dragging = false;
    };

    // Each raycast target in drawing order, with the screen rectangle it is hit in.
    template <class Visit>
    void forEachTarget(Reach reach, Visit visit) const;
    void deliver(PointerEventType type, int pointerId, const PointerState& p, glm::vec2 delta, SceneObject& to);
    void focus(InputField* field);

    Scene& scene_;
    std::unordered_map<int, PointerState> pointers_;
    Ref<InputField> focused_;
    const PointerEvent* current_ = nullptr;
    glm::vec2 lastPosition_{0, 0};
};

}  // namespace platform
