#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Handlers.h"

namespace platform {

class RectTransform;

// A horizontal slider. The value always lies in [minValue, maxValue] (and is whole when
// wholeNumbers is set). Pressing or dragging on the slider sets the value from the pointer's x
// across the slider's own rectangle, left edge minValue, right edge maxValue; with the menu focus
// on it, Left and Right step it (MenuNavigator).
class Slider final : public Component {
public:
    float value() const { return value_; }
    // Clamps (and rounds); when the result differs from the current value, stores it, moves the
    // fill and handle, then runs the value-changed handlers before returning.
    void setValue(float v);
    // The same without running the handlers.
    void setValueWithoutNotify(float v);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets the range and re-clamps the value, notifying if that changes it.
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    // Where the value lies in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    // The value a pointer at screen x points at (EventSystem side).
    void setValueFromScreenX(float screenX);

    // The change of one Left or Right key press; 0 for a tenth of the range (whole numbers step
    // by at least 1).
    float keyStep = 0;
    // Moves the value by `steps` key steps (negative: towards minValue), as setValue does.
    void step(int steps);

    // Runs fn(newValue) after each change of the value, in the order added; skipped once owner
    // is destroyed.
    void onValueChanged(Component& owner, std::function<void(float)> fn) { changed_.add(owner, std::move(fn)); }

    // Optional parts moved with the value: the fill's right anchor and the handle's anchors
    // follow normalizedValue().
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

protected:
    void onActivated() override { placeParts(); }

private:
    float constrain(float v) const;
    bool store(float v);
    void placeParts();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Handlers<float> changed_;
};

}  // namespace platform
