#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorStateScript.h"

namespace platform {

// A named state of an Animator and the scripts attached to it, owned by the animator.
class AnimatorState {
public:
    explicit AnimatorState(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        scripts_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*scripts_.back());
    }
    const std::vector<std::unique_ptr<AnimatorStateScript>>& scripts() const { return scripts_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<AnimatorStateScript>> scripts_;
};

}  // namespace platform
