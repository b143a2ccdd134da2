#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Contact.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Script.h"

namespace physicstest {

// Every contact callback of the scripts that share it, as "self enter other" lines.
struct ContactLog {
    std::vector<std::string> lines;
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

class ContactRecorder final : public platform::Script {
public:
    explicit ContactRecorder(ContactLog& log) : log_(log) {}
    std::string_view className() const override { return "ContactRecorder"; }

protected:
    void triggerEnter(const platform::Contact& c) override { note("enter", c); }
    void triggerStay(const platform::Contact& c) override { note("stay", c); }
    void triggerExit(const platform::Contact& c) override { note("exit", c); }
    void collisionEnter(const platform::Contact& c) override { note("collision", c); }

private:
    void note(const char* what, const platform::Contact& c) {
        log_.lines.push_back(object().name() + " " + what + " " + c.name());
    }
    ContactLog& log_;
};

// Moves its object by a fixed amount each physics step, as traffic scripts move their cars.
class StepMover final : public platform::Script {
public:
    explicit StepMover(glm::vec3 perStep) : perStep_(perStep) {}
    std::string_view className() const override { return "StepMover"; }

protected:
    void physicsStep() override { transform().translate(perStep_, platform::Space::World); }

private:
    glm::vec3 perStep_;
};

}  // namespace physicstest
