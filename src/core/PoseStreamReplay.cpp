/*
 * Moves live scene objects to the poses of a recorded stream and back. The constructor notes where
 * everything stands, showAt may then be called for moments in any order since each call places
 * from the stream alone, and close restores the noted poses.
 */
#include "core/PoseStreamReplay.h"

#include "platform/scene/SceneObject.h"

namespace core {

PoseStreamReplay::PoseStreamReplay(platform::replay::PoseStream stream, platform::SceneObject& car,
                                   const std::vector<platform::Ref<platform::SceneObject>>& bodies,
                                   const std::vector<platform::Ref<platform::SceneObject>>& riders)
    : stream_(std::move(stream)), car_(placedNow(car)) {
    // A missing body still takes up an entry, because showAt uses the stream's body id as the
    // index.
    for (const auto& o : bodies) bodies_.push_back(o ? placedNow(*o) : Placed{});
    const glm::quat toCar = glm::inverse(car_.rotation);
    for (const auto& o : riders) {
        // Skipped before either push, so riders_ and onCar_ stay the same length and share an
        // index.
        if (!o) continue;
        riders_.push_back(placedNow(*o));
        // Undoes the car's rotation to get an offset that showAt can turn with any car pose: with
        // an unrotated car at x = 10, a wheel at x = 11 is kept as 1, and is drawn at 21 once the
        // car is at 20.
        onCar_.push_back({toCar * (riders_.back().position - car_.position), toCar * riders_.back().rotation});
    }
}

PoseStreamReplay::Placed PoseStreamReplay::placedNow(platform::SceneObject& o) {
    return {o, o.transform().position(), o.transform().rotation()};
}

void PoseStreamReplay::place(platform::SceneObject& o, const platform::replay::BodyPose& pose) {
    o.transform().setPosition(pose.position);
    o.transform().setRotation(pose.rotation);
}

float PoseStreamReplay::duration() const { return static_cast<float>(stream_.duration()); }

void PoseStreamReplay::showAt(float seconds) {
    if (stream_.empty()) return;
    const platform::replay::PoseSample s = stream_.at(stream_.startTime() + seconds);
    if (car_.object) place(*car_.object, s.car);
    for (std::size_t i = 0; i < riders_.size(); ++i)
        if (riders_[i].object)
            place(*riders_[i].object,
                  {s.car.position + s.car.rotation * onCar_[i].position, s.car.rotation * onCar_[i].rotation});
    for (const platform::replay::TrackedPose& p : s.others)
        if (p.id < bodies_.size() && bodies_[p.id].object) place(*bodies_[p.id].object, p.pose);
}

void PoseStreamReplay::close() {
    if (car_.object) place(*car_.object, {car_.position, car_.rotation});
    for (const Placed& p : riders_)
        if (p.object) place(*p.object, {p.position, p.rotation});
    for (const Placed& p : bodies_)
        if (p.object) place(*p.object, {p.position, p.rotation});
}

}  // namespace core
