#pragma once
#include "platform/scene/Script.h"

namespace levels {

// One corner sensor of a parking bay: `ok` while the player car's solid body (the object tagged
// "Player") overlaps its trigger.
class Park1 final : public platform::Script {
public:
    std::string_view className() const override { return "Park1"; }
    void reflect(platform::Reflection& r) override;

    bool ok = false;

protected:
    void triggerStay(const platform::Contact& contact) override;
    void triggerExit(const platform::Contact& contact) override;
};

}  // namespace levels
