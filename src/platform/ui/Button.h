#pragma once
#include "platform/scene/Component.h"

namespace platform {

class EventBindings;

// A pressable UI element. Its actions are the EventBindings on its object. While it is not
// clickable it still takes pointer hits (so it blocks what lies below) but runs none of its
// bindings, shows no pressed look, and the renderer greys it.
class Button final : public Component {
public:
    bool clickable() const { return clickable_; }
    void setClickable(bool on);
    // A pointer is held down on it (for the pressed look and hold-to-act controls).
    bool pressed() const { return pressCount_ > 0; }

    // The bindings on this button's object, added on first use.
    EventBindings& bindings();

    // EventSystem side: a pointer went down on it / the pointer that did came up.
    void pointerDown();
    void pointerUp();

protected:
    void onDeactivated() override { pressCount_ = 0; }

private:
    bool clickable_ = true;
    int pressCount_ = 0;  // pointers down on it: several fingers may hold one button
};

}  // namespace platform
