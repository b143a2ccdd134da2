/*
 * Keeps a clamped, optionally rounded value and mirrors it in the anchors of the fill and handle.
 * Pointer input, key steps and range changes go through setValue(), which runs the handlers only
 * when store() reports a change. store() places the parts first, so the handlers find them already
 * moved.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Slider::constrain(float v) const {
    // std::clamp needs its bounds in order, so the ends are sorted here for a range given as 10 to
    // 0.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

bool Slider::store(float v) {
    const float c = constrain(v);
    if (c == value_) return false;
    value_ = c;
    placeParts();
    return true;
}

void Slider::setValue(float v) {
    if (store(v)) changed_.run(value_);
}

void Slider::setValueWithoutNotify(float v) { store(v); }

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    setValue(value_);
    // An unchanged value still lies elsewhere in a new range, and setValue() moves no parts when
    // the value stays the same.
    placeParts();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

float Slider::normalizedValue() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::setValueFromScreenX(float screenX) {
    const RectTransform* rt = object().get<RectTransform>();
    if (!rt) return;
    const UiRect r = rt->screenRect();
    if (r.width <= 0) return;
    const float t = std::clamp((screenX - r.x) / r.width, 0.0f, 1.0f);
    setValue(min_ + t * (max_ - min_));
}

void Slider::step(int steps) {
    if (steps == 0) return;
    float size = keyStep > 0 ? keyStep : std::abs(max_ - min_) / 10;
    if (wholeNumbers_) size = std::max(1.0f, std::round(size));
    if (size <= 0) return;
    // Onto the grid of steps from minValue: a value between two grid points (dragged there) goes
    // to the next one that way, not a whole step past it.
    constexpr float kOnGrid = 1e-4f;
    const float at = (value_ - min_) / size;
    // With minimum 0 and size 10, a value of 34 is at 3.4: one step up counts from 3 and gives 40,
    // one step down counts from 4 and gives 30. The tolerance makes 2.99999 count as 3, so a step
    // up is not spent on a rounding error.
    const float from = steps > 0 ? std::floor(at + kOnGrid) : std::ceil(at - kOnGrid);
    setValue(min_ + (from + static_cast<float>(steps)) * size);
}

void Slider::placeParts() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace platform
