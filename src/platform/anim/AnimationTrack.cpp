/*
 * Turns a track's keys into a value at a given time and writes it to one property of one object.
 * Insertion keeps the keys sorted, which the binary search in valueAt relies on. Applying a track
 * looks up the target first, then takes the value and hands on just the components that the
 * property uses.
 */
#include "platform/anim/AnimationTrack.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

AnimationTrack& AnimationTrack::key(float time, glm::vec4 value) {
    // After any key at the same time, so a builder's order decides between equal times.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    keys_.insert(at, Key{time, value});
    return *this;
}

glm::vec4 AnimationTrack::valueAt(float t) const {
    if (keys_.empty()) return glm::vec4(0);
    // The first key later than t; the key before it is the one in force.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), t, [](float tt, const Key& k) { return tt < k.time; });
    // No key is at or before t, so there is none to step back to.
    if (after == keys_.begin()) return keys_.front().value;
    const Key& from = *(after - 1);
    // Past the last key there is nothing to blend towards, and Active keeps the earlier key's
    // value until the next key's time is reached.
    if (after == keys_.end() || property_ == AnimatedProperty::Active) return from.value;
    // The divisor is above zero, as from.time <= t < after->time. Keys at 1 s and 3 s sampled at
    // 1.5 s give u = 0.25, a quarter of the way.
    const float u = (t - from.time) / (after->time - from.time);
    return glm::mix(from.value, after->value, u);
}

void AnimationTrack::apply(SceneObject& root, float t) const {
    SceneObject* target = path_.empty() ? &root : root.child(path_);
    if (!target) return;
    const glm::vec4 v = valueAt(t);
    Transform& tf = target->transform();
    switch (property_) {
        case AnimatedProperty::LocalPosition: tf.setLocalPosition(glm::vec3(v)); break;
        case AnimatedProperty::LocalEuler: tf.setLocalEulerAngles(glm::vec3(v)); break;
        case AnimatedProperty::LocalScale: tf.setLocalScale(glm::vec3(v)); break;
        case AnimatedProperty::AnchoredPosition:
            if (auto* rt = target->get<RectTransform>()) rt->anchoredPosition = glm::vec2(v);
            break;
        case AnimatedProperty::SizeDelta:
            if (auto* rt = target->get<RectTransform>()) rt->sizeDelta = glm::vec2(v);
            break;
        case AnimatedProperty::ImageColor:
            if (auto* image = target->get<Image>()) image->setColor(v);
            break;
        case AnimatedProperty::TextColor:
            if (auto* text = target->get<Text>()) text->setColor(v);
            break;
        case AnimatedProperty::MaterialColor:
            if (auto* mr = target->get<MeshRenderer>(); mr && mr->material()) mr->material()->setColor(v);
            break;
        case AnimatedProperty::Active: target->setActive(v.x > 0.5f); break;
    }
}

}  // namespace platform
